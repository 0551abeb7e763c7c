#include "tests/view/pdfcontent.h"

#include <map>
#include <regex>
#include <vector>

#include <QFile>
#include <zlib.h>

namespace stavon::testing {

namespace {

bool Inflate(const std::string& in, std::string* out)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    char buffer[65536];
    int status = Z_OK;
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
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) {
            at += 7;
            continue;
        }
        const std::size_t start = at + 7;
        const std::size_t end = pdf.find("endstream", start);
        if (end == std::string::npos) break;
        std::string raw = pdf.substr(start, end - start), data;
        streams.push_back(Inflate(raw, &data) ? data : raw);
        at = end + 9;
    }
    return streams;
}

unsigned Hex(const std::string& text)
{
    return static_cast<unsigned>(std::stoul(text, nullptr, 16));
}

// Character code to text, from the bfchar and bfrange sections of a ToUnicode map.
void ReadCharacterMap(const std::string& cmap, std::map<unsigned, std::string>* codes)
{
    auto utf8 = [](unsigned u) {
        QString s(QChar(static_cast<char16_t>(u)));
        return s.toStdString();
    };
    static const std::regex range(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(<[0-9A-Fa-f]+>|\[[^\]]*\]))");
    static const std::regex single(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)");
    static const std::regex hex(R"(<([0-9A-Fa-f]+)>)");
    for (std::size_t at = 0; (at = cmap.find("beginbfrange", at)) != std::string::npos;) {
        const std::size_t end = cmap.find("endbfrange", at);
        const std::string body = cmap.substr(at + 12, end - at - 12);
        for (std::sregex_iterator it(body.begin(), body.end(), range), stop; it != stop; ++it) {
            const unsigned first = Hex((*it)[1]), last = Hex((*it)[2]);
            const std::string target = (*it)[3];
            if (target[0] == '[') {
                unsigned code = first;
                for (std::sregex_iterator h(target.begin(), target.end(), hex); h != stop && code <= last; ++h, ++code)
                    (*codes)[code] = utf8(Hex((*h)[1]));
            } else {
                const unsigned base = Hex(target.substr(1, target.size() - 2));
                for (unsigned code = first; code <= last; ++code) (*codes)[code] = utf8(base + (code - first));
            }
        }
        at = end;
    }
    for (std::size_t at = 0; (at = cmap.find("beginbfchar", at)) != std::string::npos;) {
        const std::size_t end = cmap.find("endbfchar", at);
        const std::string body = cmap.substr(at + 11, end - at - 11);
        for (std::sregex_iterator it(body.begin(), body.end(), single), stop; it != stop; ++it)
            (*codes)[Hex((*it)[1])] = utf8(Hex((*it)[2]));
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

    static const std::regex page(R"(/Type\s*/Page[^s])");
    content.pages = static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), {}));

    const std::vector<std::string> streams = Streams(pdf);
    std::map<unsigned, std::string> codes;
    for (const std::string& s : streams)
        if (s.find("begincmap") != std::string::npos) ReadCharacterMap(s, &codes);

    static const std::regex line(R"(\sl\n)");
    static const std::regex shown(R"(<([0-9A-Fa-f]+)>)");
    for (const std::string& s : streams) {
        if (s.find("begincmap") != std::string::npos) continue;
        content.lineOperators += static_cast<int>(std::distance(std::sregex_iterator(s.begin(), s.end(), line), {}));
        for (std::size_t at = 0; (at = s.find("BT\n", at)) != std::string::npos;) {
            const std::size_t end = s.find("ET\n", at);
            if (end == std::string::npos) break;
            const std::string block = s.substr(at, end - at);
            std::string text;
            for (std::sregex_iterator it(block.begin(), block.end(), shown), stop; it != stop; ++it) {
                const std::string digits = (*it)[1];
                for (std::size_t i = 0; i + 4 <= digits.size(); i += 4) text += codes[Hex(digits.substr(i, 4))];
            }
            content.texts.insert(text);
            at = end;
        }
    }
    return content;
}

}  // namespace stavon::testing
