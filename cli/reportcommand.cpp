/*
 * Turns the command line into a ReportRequest, loads the beam document and has WriteReport produce
 * the PDF or HTML file. ParseArguments runs before Qt is set up or the input is opened, so wrong
 * usage ends early. The result sets asked for stay plain names until the document is loaded,
 * because FindSet needs its cases and combinations to turn them into choices. A failure prints its
 * reason to standard error and becomes the exit status.
 */
#include "cli/reportcommand.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QDate>
#include <QGuiApplication>

#include "document/document.h"
#include "document/filefailure.h"
#include "document/resultchoice.h"
#include "document/unitsystem.h"
#include "report/writereport.h"

namespace stavon {

namespace {

constexpr const char* kUsage =
    "usage: stavon-cli report FILE OUT.pdf|OUT.html [--units default|kN-m|N-mm|kip-ft|kip-in] [--case NAME]...\n"
    "                         [--combination NAME]... [--envelope ULS|SLS]... [--title TEXT] [--project TEXT]\n"
    "                         [--engineer TEXT] [--paper A4|Letter] [--span-limit N] [--overhang-limit N]\n";

// Returns the exit status 1, so that a caller can report and leave in one statement.
int UsageError(const std::string& why)
{
    std::cerr << "stavon-cli report: " << why << "\n" << kUsage;
    return 1;
}

struct NamedSet {
    std::string option;  // "--case", "--combination", "--envelope"
    std::string name;
};

struct ReportOptions {
    std::string input;
    std::string output;
    ReportRequest request;
    // In command-line order across all three options; request.sets is filled in the same order.
    std::vector<NamedSet> sets;
};

// The units --units names: a preset of the window ("default", "N-mm", "kip-ft", "kip-in")
// or the model's own ("kN-m").
std::optional<UnitSystem> UnitsNamed(std::string_view name)
{
    // A preset key wins; a name that matches none goes on to OfCommandLineName, and an empty
    // result there means the units are unknown.
    for (const UnitPresetDescription& preset : AllUnitPresets()) {
        if (name == preset.key) return UnitSystem::OfPreset(preset.preset);
    }
    return UnitSystem::OfCommandLineName(name);
}

// Fills options and returns 0, or stops at the first error with status 1. Options may stand
// before, between or after the two file names. A repeated --case, --combination or --envelope adds
// a set; of other repeated options the last one counts.
int ParseArguments(const std::vector<std::string_view>& args, ReportOptions* options)
{
    std::vector<std::string_view> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (!arg.starts_with("--")) {
            positional.push_back(arg);
            continue;
        }
        std::string_view value;
        // Split at the first '=': "--title=a=b" gives the option --title and the value "a=b".
        const auto equals = arg.find('=');
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        } else {
            if (i + 1 >= args.size()) return UsageError(std::string(arg) + " needs a value");
            // The next argument is the value whatever it looks like: "--title --paper" sets the
            // title to "--paper".
            value = args[++i];
        }
        if (arg == "--case" || arg == "--combination" || arg == "--envelope") {
            options->sets.push_back({std::string(arg), std::string(value)});
        } else if (arg == "--units") {
            const std::optional<UnitSystem> units = UnitsNamed(value);
            if (!units) return UsageError("--units takes default, kN-m, N-mm, kip-ft or kip-in, not \"" + std::string(value) + "\"");
            options->request.units = *units;
        } else if (arg == "--title") {
            options->request.title = std::string(value);
        } else if (arg == "--project") {
            options->request.project = std::string(value);
        } else if (arg == "--engineer") {
            options->request.engineer = std::string(value);
        } else if (arg == "--span-limit" || arg == "--overhang-limit") {
            // The n of L/n: a number greater than 0.
            std::string text(value);
            char* end = nullptr;
            // The number must use up the whole text: "300mm" stops at the 'm' and is refused.
            // Writing the test as !(n > 0.0) refuses NaN too, and isfinite refuses "inf" and an
            // overflow such as "1e999".
            const double n = std::strtod(text.c_str(), &end);
            if (text.empty() || end != text.c_str() + text.size() || !(n > 0.0) || !std::isfinite(n))
                return UsageError(std::string(arg) + " takes the n of L/n, a number greater than 0");
            (arg == "--span-limit" ? options->request.deflectionLimits.span : options->request.deflectionLimits.overhang) = n;
        } else if (arg == "--paper") {
            if (value == "A4" || value == "a4") options->request.paper = ReportPaper::A4;
            else if (value == "Letter" || value == "letter") options->request.paper = ReportPaper::Letter;
            else return UsageError("--paper takes A4 or Letter");
        } else {
            return UsageError("unknown option " + std::string(arg));
        }
    }
    if (positional.size() != 2) return UsageError("expected an input file and an output file");
    options->input = std::string(positional[0]);
    options->output = std::string(positional[1]);
    ReportFormat format = ReportFormat::Html;
    // Only the check matters here, the format itself is dropped: a wrong ending is told before any
    // work is done.
    if (!ReportFormatOf(options->output, &format)) return UsageError("the output file must end in .pdf or .html");
    return 0;
}

// The result set an option names, as analyse and render find it; false with the reason.
bool FindSet(const Document& document, const NamedSet& named, ResultChoice* choice, std::string* reason)
{
    if (named.option == "--case") {
        const long index = CaseIndexOfName(document.Cases(), named.name);
        if (index < 0) {
            *reason = "the beam has no load case named \"" + named.name + "\"";
            return false;
        }
        *choice = {ResultChoice::Kind::Case, static_cast<std::size_t>(index), LimitState::ULS};
        return true;
    }
    if (named.option == "--combination") {
        const long index = CombinationIndexOfName(document.Combinations(), named.name);
        if (index < 0) {
            *reason = "the beam has no combination named \"" + named.name + "\"";
            return false;
        }
        *choice = {ResultChoice::Kind::Combination, static_cast<std::size_t>(index), LimitState::ULS};
        return true;
    }
    LimitState state = LimitState::ULS;
    // The state is parsed only now, so with an unreadable input a misspelt envelope ends in status
    // 2, not 1.
    if (!ParseState(named.name, &state)) {
        *reason = "--envelope takes ULS or SLS, not \"" + named.name + "\"";
        return false;
    }
    *choice = {ResultChoice::Kind::Envelope, 0, state};
    if (!IsValidChoice(document.Cases(), document.Combinations(), *choice)) {
        *reason = "the beam has no " + named.name + " combination to envelope";
        return false;
    }
    return true;
}

// Qt's own notices are not the command's output; only critical messages reach standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

int RunReportCommand(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ReportOptions options;
    options.request.units = UnitSystem::OfPreset(UnitPreset::Default);
    // Must come before the QGuiApplication: on Unix that adopts the user's locale, and strtod
    // would then expect its decimal sign in the limits.
    if (const int status = ParseArguments(args, &options)) return status;

    qInstallMessageHandler(QuietMessages);
    // Lets the command run without a display, while a platform set by the user stays.
    // QGuiApplication reads the variable when constructed, so it must be set before.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets a made-up argument list, so it cannot take options out of the command's own. It
    // keeps references to these variables, which must therefore outlive the application.
    int qtArgc = 1;
    char name[] = "stavon-report";
    char* qtArgv[] = {name, nullptr};
    const QGuiApplication application(qtArgc, qtArgv);

    Document document;
    std::string error;
    if (!document.Load(options.input, &error)) {
        std::cerr << "stavon-cli report: " << ReadFailureText(options.input, error) << "\n";
        return 2;
    }
    // Names are resolved before WriteReport runs, so an unknown set ends with status 1 and no
    // report.
    for (const NamedSet& named : options.sets) {
        ResultChoice choice;
        std::string reason;
        if (!FindSet(document, named, &choice, &reason)) {
            std::cerr << "stavon-cli report: " << reason << "\n";
            return 1;
        }
        options.request.sets.push_back(choice);
    }

    ReportRequest& request = options.request;
    request.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    request.programVersion = STAVON_VERSION;
    request.fileName = std::filesystem::path(options.input).filename().string();
    request.fileHash = FileSha256(options.input);
    std::string why;
    bool analysed = false;
    if (!WriteReport(options.output, document, request, &why, &analysed)) {
        std::cerr << "stavon-cli report: " << options.output << ": " << why << "\n";
        return 2;
    }
    // Not a failure to write: the report exists by now, and status 3 tells a script that it has no
    // curves.
    if (!analysed) {
        std::cerr << "stavon-cli report: the beam cannot be analysed; the report says why and shows no curves\n";
        return 3;
    }
    return 0;
}

}  // namespace stavon
