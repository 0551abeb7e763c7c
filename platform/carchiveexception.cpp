#include "platform/carchiveexception.h"

namespace stavon {

namespace {

const char* CauseText(CArchiveException::Cause cause)
{
    switch (cause) {
    case CArchiveException::endOfFile: return "end of data";
    case CArchiveException::badClass: return "bad class";
    case CArchiveException::badSchema: return "bad schema";
    case CArchiveException::badIndex: return "bad class index";
    case CArchiveException::objectReference: return "object reference";
    case CArchiveException::tooLarge: return "value too large for the layout";
    case CArchiveException::badExtension: return "damaged extension block";
    }
    return "archive failure";
}

}  // namespace

CArchiveException::CArchiveException(Cause cause, std::size_t offset)
    : m_cause(cause), m_offset(offset),
      m_description(std::string(CauseText(cause)) + " at byte " + std::to_string(offset))
{
}

}  // namespace stavon
