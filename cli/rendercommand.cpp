/*
 * Draws the picture of a beam file into a PNG, PDF or SVG file. The arguments are parsed into a
 * RenderOptions first, then a Qt application is made sure of, the document is loaded, the wanted
 * result set is selected in it, and the picture is drawn while the chosen units are in force. A
 * failure in any step before the drawing returns without touching the output file. Whether the
 * beam could be analysed is checked last, so status 3 comes with a picture that has been written,
 * only without diagrams.
 */
#include "cli/rendercommand.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include "document/filefailure.h"
#include "document/document.h"
#include "document/resultchoice.h"
#include "document/shownunits.h"
#include "document/unitsystem.h"
#include "view/displaymodes.h"
#include "view/picturerenderer.h"

namespace stavon {

namespace {

constexpr const char* kUsage =
    "usage: stavon-cli render FILE.stv OUT.png|OUT.pdf|OUT.svg [--size WxH] "
    "[--show beam,shear,moment,displacement,values,dimensions] [--case NAME | --combination NAME | --envelope ULS|SLS] "
    "[--units default|kN-m|N-mm|kip-ft|kip-in]";

// Largest client width or height the command draws, in pixels.
constexpr int kMaximumSide = 8192;

// Follows from the ending of the output file's name; there is no option for it.
enum class Format { Png, Pdf, Svg };

// The initial values stand for options that are not given. An empty resultOption means that no
// result set was asked for, and the document's own choice stays. The texts are copies, independent
// of the argument views they come from.
struct RenderOptions {
    std::string input;
    std::string output;
    Format format = Format::Png;
    QSize size{800, 600};
    DisplayModes modes;  // beam and bending moment unless --show says otherwise
    std::string resultOption;  // --case, --combination or --envelope: the result set drawn
    std::string resultName;
    // --units: the units of the value labels and the axes' notes; the window's Default units
    // (m, kN, kNm, displacement mm) unless given.
    UnitSystem units;
};

// The units --units names: "default" the window's Default units, or one of analyse's names.
std::optional<UnitSystem> UnitsOfName(std::string_view name)
{
    if (name == "default") return UnitSystem::OfPreset(UnitPreset::Default);
    return UnitSystem::OfCommandLineName(name);
}

// Returns the exit status, so that a parser can report and leave in one statement.
int UsageError(const std::string& why)
{
    std::cerr << "stavon-cli render: " << why << "\n" << kUsage << "\n";
    return 1;
}

bool ParseSide(std::string_view text, int* value)
{
    // Five digits at most keep v below 100000, so the sum cannot overflow before the range check.
    // Signs and blanks are refused, leading zeros are not: "00800" is 800.
    if (text.empty() || text.size() > 5) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kMaximumSide) return false;
    *value = v;
    return true;
}

bool ParseSize(std::string_view text, QSize* size)
{
    // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2"
    // is not all digits. A missing side is an empty text, which ParseSide refuses.
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!ParseSide(text.substr(0, x), &w) || !ParseSide(text.substr(x + 1), &h)) return false;
    *size = QSize(w, h);
    return true;
}

bool ParseShow(std::string_view text, DisplayModes* modes)
{
    // The list is built afresh instead of being added to the defaults, so "--show shear" leaves
    // out the bending moment. The caller's modes change only when every name is known.
    DisplayModes m{false, false, false, false, false};
    while (!text.empty()) {
        const auto comma = text.find(',');
        // Without a comma this takes the whole rest, since substr cuts npos to the length. Empty
        // names are skipped, so "beam,,shear" and a trailing comma are accepted.
        const std::string_view name = text.substr(0, comma);
        if (name == "beam") m.m_showBeam = true;
        else if (name == "shear") m.m_showShearForce = true;
        else if (name == "moment") m.m_showBendingMoment = true;
        else if (name == "displacement") m.m_showDisplacement = true;
        else if (name == "values") m.m_showValues = true;
        else if (name == "dimensions") m.m_showDimensions = true;
        else if (!name.empty()) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    *modes = m;
    return true;
}

bool FormatFromPath(const std::string& path, Format* format)
{
    // Lowered only for the comparison, so "OUT.PNG" is accepted and the file keeps the name as
    // typed.
    const QString lower = QString::fromStdString(path).toLower();
    if (lower.endsWith(QLatin1String(".png"))) *format = Format::Png;
    else if (lower.endsWith(QLatin1String(".pdf"))) *format = Format::Pdf;
    else if (lower.endsWith(QLatin1String(".svg"))) *format = Format::Svg;
    else return false;
    return true;
}

// Parses the arguments after the command word. Returns 0, or the exit status of a usage error.
int ParseArguments(const std::vector<std::string_view>& args, RenderOptions* options)
{
    // Options may stand before, between or after the two files. Whatever does not start with two
    // dashes is taken as a file name, also "-x".
    std::vector<std::string_view> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool hasValue = false;
        if (arg.starts_with("--")) {
            // Accepts "--size=800x600" as well as "--size 800x600". hasValue keeps "--case=" apart
            // from "--case": the first has an empty value and must not swallow the next argument.
            const auto equals = arg.find('=');
            if (equals != std::string_view::npos) {
                value = arg.substr(equals + 1);
                arg = arg.substr(0, equals);
                hasValue = true;
            }
            // The three options that choose a result set share one slot and are handled together
            // below.
            const bool result = arg == "--case" || arg == "--combination" || arg == "--envelope";
            if (arg != "--size" && arg != "--show" && arg != "--units" && !result)
                return UsageError("unknown option " + std::string(arg));
            if (!hasValue) {
                // The next argument is the value whatever it looks like, so a case named "--x" can
                // be given. Advancing i keeps it from being read again as an option.
                if (i + 1 >= args.size()) return UsageError(std::string(arg) + " needs a value");
                value = args[++i];
            }
            if (arg == "--size" && !ParseSize(value, &options->size))
                return UsageError("--size takes WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaximumSide));
            if (result) {
                // Tests the option and not the name, which may be empty. A second --case is
                // refused just like a mix of two kinds.
                if (!options->resultOption.empty()) return UsageError("give one of --case, --combination and --envelope");
                options->resultOption = std::string(arg);
                options->resultName = std::string(value);
                continue;
            }
            if (arg == "--units") {
                const std::optional<UnitSystem> units = UnitsOfName(value);
                if (!units) {
                    return UsageError("--units takes default, kN-m, N-mm, kip-ft or kip-in, not \"" + std::string(value) +
                                      "\"");
                }
                options->units = *units;
                continue;
            }
            if (arg == "--show" && !ParseShow(value, &options->modes))
                return UsageError("--show takes a comma-separated list of beam, shear, moment, displacement, values, dimensions");
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return UsageError("expected an input file and an output file");
    options->input = std::string(positional[0]);
    options->output = std::string(positional[1]);
    if (!FormatFromPath(options->output, &options->format))
        return UsageError("the output file must end in .png, .pdf or .svg");
    return 0;
}

// Qt's own notices (missing runtime folders and the like) are not the command's output; only
// critical messages reach standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

// A GUI application object for fonts and painting; headless unless a platform is chosen.
std::unique_ptr<QGuiApplication> EnsureGuiApplication()
{
    // Null means that an application exists already and is not ours to destroy. It may be one
    // without graphics, which the caller checks for.
    if (QCoreApplication::instance()) return nullptr;
    // The handler and the platform variable must both be in place before the constructor below,
    // which loads the platform plugin and may already send messages.
    qInstallMessageHandler(QuietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they have to live as long as it does;
    // locals would be gone on return.
    static int argc = 1;
    static char name[] = "stavon-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int RunRenderCommand(int argc, char** argv)
{
    // argv[0] is the command word.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);

    RenderOptions options;
    if (const int status = ParseArguments(args, &options)) return status;

    // Declared before the document and the image, so that it is destroyed after them.
    const auto application = EnsureGuiApplication();
    // Looks at the current instance and not at the pointer above, which is null when the
    // application was there before.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        std::cerr << "stavon-cli render: no graphics available\n";
        return 1;
    }

    Document document;
    std::string error;
    if (!document.Load(options.input, &error)) {
        std::cerr << "stavon-cli render: " << ReadFailureText(options.input, error) << "\n";
        return 2;
    }

    if (!options.resultOption.empty()) {
        // The same choice as analyse: a case, a combination or a state's envelope by name.
        ResultChoice choice;
        bool found = false;
        // Filled in by ParseState within the condition below, which therefore has to stand before
        // the comparison with c.state. A name that is no limit state matches nothing and ends in
        // the message after the loop.
        LimitState state = LimitState::ULS;
        for (const ResultChoice& c : ResultChoices(document.Cases(), document.Combinations())) {
            const bool kindMatches = (options.resultOption == "--case" && c.kind == ResultChoice::Kind::Case) ||
                                     (options.resultOption == "--combination" && c.kind == ResultChoice::Kind::Combination) ||
                                     (options.resultOption == "--envelope" && c.kind == ResultChoice::Kind::Envelope &&
                                      ParseState(options.resultName, &state) && c.state == state);
            // For an envelope the state has already decided, so its title is not compared. Cases
            // and combinations must match their title exactly, and the first of several with the
            // same title is taken.
            const bool nameMatches = c.kind == ResultChoice::Kind::Envelope ||
                                     ResultChoiceTitle(document.Cases(), document.Combinations(), c) == options.resultName;
            if (kindMatches && nameMatches) {
                choice = c;
                found = true;
                break;
            }
        }
        if (!found) {
            // substr(2) drops the dashes: "--case" is reported as "case".
            std::cerr << "stavon-cli render: the beam has no " << options.resultOption.substr(2) << " \"" << options.resultName
                      << "\"\n";
            return 1;
        }
        // Has to precede the drawing, since the renderers receive only the document, the modes and
        // the size.
        document.SetShownResult(choice);
    }

    // The picture's labels and notes read the process's units: these, while it draws.
    struct UnitsWhileDrawing {
        // The old units are saved in the initialiser, before the body replaces them. The
        // destructor puts them back on every way out of the function, early returns included.
        explicit UnitsWhileDrawing(const UnitSystem& units) : before(ShownUnits()) { SetShownUnits(units); }
        ~UnitsWhileDrawing() { SetShownUnits(before); }
        UnitSystem before;
    } unitsWhileDrawing(options.units);
    const QString output = QString::fromStdString(options.output);
    QString writeError;
    bool written = false;
    switch (options.format) {
    case Format::Png: {
        // The PNG is drawn in memory first and then encoded, whereas the PDF and SVG functions
        // write the file themselves. That is why the error text comes from the writer here and
        // through writeError there.
        const QImage image = RenderPicture(document, options.modes, options.size);
        QImageWriter writer(output, "PNG");
        written = writer.write(image);
        if (!written) writeError = writer.errorString();
        break;
    }
    case Format::Pdf:
        written = WritePicturePdf(output, document, options.modes, options.size, &writeError);
        break;
    case Format::Svg:
        written = WritePictureSvg(output, document, options.modes, options.size, &writeError);
        break;
    }
    if (!written) {
        // The output file cannot be written (a missing folder, a read-only place, a folder of
        // that name): like an input file that cannot be read.
        std::cerr << "stavon-cli render: " << options.output << ": " << writeError.toStdString() << "\n";
        return 2;
    }

    // Only the diagrams need an analysis. With "--show beam,dimensions" a beam that cannot be
    // analysed is still a success.
    const bool diagramShown =
        options.modes.m_showShearForce || options.modes.m_showBendingMoment || options.modes.m_showDisplacement;
    if (!diagramShown) return 0;
    const AnalysisResult& result = document.Analysis();
    // Handled apart from the other notices because its message is made from the shortfall text.
    if (result.Status() == AnalysisStatus::TooFewSupports) {
        std::cerr << "stavon-cli render: the beam cannot be analysed: " << result.SupportScoreShortfall()
                  << "; the picture shows no diagrams\n";
        return 3;
    }
    // A beam without length is let through with status 0 even if it has a notice.
    if (result.Notice() != nullptr && result.Status() != AnalysisStatus::NoLength) {
        std::cerr << "stavon-cli render: the beam cannot be analysed: " << result.Notice()
                  << " The picture shows no diagrams.\n";
        return 3;
    }
    return 0;
}

}  // namespace stavon
