/*
 * Reads a PDF back as a page count, a count of line operators and the texts it shows. ReadPdf
 * counts pages in the raw bytes, has Streams cut out and unpack the streams, then passes over them
 * twice. The first pass gathers the character codes and the second decodes text with them, so a
 * map may stand after the text that needs it. Everything is found by text patterns, not by parsing
 * PDF objects, so the file must be laid out as the patterns expect.
 */
#include "tests/view/pdfcontent.h"

#include <map>
#include <vector>

#include <QFile>
#include <QRegularExpression>
#include <zlib.h>

namespace stavon::testing {

namespace {

// True only when zlib reaches the end of its data; on failure out may already hold part of the
// output. Bytes after that end, such as a newline before endstream, do no harm.
bool Inflate(const std::string& in, std::string* out)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    char buffer[65536];
    int status = Z_OK;
    // A full buffer leaves the status at Z_OK and brings another round. Truncated input ends the
    // loop too, because inflate reports Z_BUF_ERROR once it can make no progress.
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out->append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END;
}

std::vector<std::string> Streams(const std::string& pdf)
{
    std::vector<std::string> streams;
    std::size_t at = 0;
    while ((at = pdf.find("stream\n", at)) != std::string::npos) {
        // The word endstream also ends in "stream", so a match preceded by "end" opens nothing.
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) {
            at += 7;
            continue;
        }
        const std::size_t start = at + 7;
        const std::size_t end = pdf.find("endstream", start);
        if (end == std::string::npos) break;
        std::string raw = pdf.substr(start, end - start), data;
        // Data that does not inflate is kept as it stands, which covers uncompressed streams.
        streams.push_back(Inflate(raw, &data) ? data : raw);
        at = end + 9;
    }
    return streams;
}

unsigned Hex(const std::string& text)
{
    return static_cast<unsigned>(std::stoul(text, nullptr, 16));
}

// Every match of pattern in text (bytes taken as Latin-1), each as its captured groups
// (group 0 the whole match).
std::vector<std::vector<std::string>> Matches(const std::string& text, const char* pattern)
{
    const QRegularExpression expression(QString::fromLatin1(pattern));
    std::vector<std::vector<std::string>> found;
    // Latin-1 gives one character per byte, so binary data survives the way to QString and back.
    auto it = expression.globalMatch(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        std::vector<std::string> groups;
        for (int i = 0; i <= m.lastCapturedIndex(); ++i) groups.push_back(m.captured(i).toLatin1().toStdString());
        found.push_back(std::move(groups));
    }
    return found;
}

// Character code to text, from the bfchar and bfrange sections of a ToUnicode map.
void ReadCharacterMap(const std::string& cmap, std::map<unsigned, std::string>* codes)
{
    auto utf8 = [](unsigned u) {
        QString s(QChar(static_cast<char16_t>(u)));
        return s.toStdString();
    };
    // The target is one start value or a bracketed list. <0003> <0005> <0041> maps 3, 4, 5 to A,
    // B, C; with [<0041> <0061>] codes 3 and 4 become A and a.
    const char* range = R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(<[0-9A-Fa-f]+>|\[[^\]]*\]))";
    const char* single = R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)";
    const char* hex = R"(<([0-9A-Fa-f]+)>)";
    for (std::size_t at = 0; (at = cmap.find("beginbfrange", at)) != std::string::npos;) {
        const std::size_t end = cmap.find("endbfrange", at);
        const std::string body = cmap.substr(at + 12, end - at - 12);
        for (const auto& m : Matches(body, range)) {
            const unsigned first = Hex(m[1]), last = Hex(m[2]);
            const std::string target = m[3];
            if (target[0] == '[') {
                unsigned code = first;
                for (const auto& h : Matches(target, hex)) {
                    if (code > last) break;
                    (*codes)[code++] = utf8(Hex(h[1]));
                }
            } else {
                const unsigned base = Hex(target.substr(1, target.size() - 2));
                for (unsigned code = first; code <= last; ++code) (*codes)[code] = utf8(base + (code - first));
            }
        }
        // Without an end marker this is npos, and the next find then ends the loop.
        at = end;
    }
    for (std::size_t at = 0; (at = cmap.find("beginbfchar", at)) != std::string::npos;) {
        const std::size_t end = cmap.find("endbfchar", at);
        const std::string body = cmap.substr(at + 11, end - at - 11);
        for (const auto& m : Matches(body, single)) (*codes)[Hex(m[1])] = utf8(Hex(m[2]));
        at = end;
    }
}

}  // namespace

PdfContent ReadPdf(const QString& path)
{
    PdfContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return content;
    const QByteArray bytes = file.readAll();
    const std::string pdf(bytes.constData(), static_cast<std::size_t>(bytes.size()));

    // The character after Page must not be s, which keeps the /Pages tree nodes out of the count.
    content.pages = static_cast<int>(Matches(pdf, R"(/Type\s*/Page[^s])").size());

    const std::vector<std::string> streams = Streams(pdf);
    std::map<unsigned, std::string> codes;
    for (const std::string& s : streams)
        if (s.find("begincmap") != std::string::npos) ReadCharacterMap(s, &codes);

    for (const std::string& s : streams) {
        if (s.find("begincmap") != std::string::npos) continue;
        content.lineOperators += static_cast<int>(Matches(s, R"(\sl\n)").size());
        for (std::size_t at = 0; (at = s.find("BT\n", at)) != std::string::npos;) {
            const std::size_t end = s.find("ET\n", at);
            if (end == std::string::npos) break;
            const std::string block = s.substr(at, end - at);
            std::string text;
            for (const auto& m : Matches(block, R"(<([0-9A-Fa-f]+)>)")) {
                const std::string& digits = m[1];
                // Four hex digits make one code, so 00030004 is read as 3 and 4. An unmapped code
                // adds nothing, since the map yields an empty string for it.
                for (std::size_t i = 0; i + 4 <= digits.size(); i += 4) text += codes[Hex(digits.substr(i, 4))];
            }
            // All strings between BT and ET are joined, so text shown in several pieces counts as
            // one entry.
            content.texts.insert(text);
            at = end;
        }
    }
    return content;
}

}  // namespace stavon::testing
