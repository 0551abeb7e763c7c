#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli/rendercommand.h"
#include "document/shownunits.h"
#include "platform/qt/qtrasterdc.h"
#include "tests/view/beamfixtures.h"
#include "tests/view/pdfcontent.h"
#include "view/beampicture.h"
#include "view/picturerenderer.h"

namespace stavon {
namespace {

using namespace stavon::testing;

// Records every text the picture writes.
class RecordingDC : public QtRasterDC {
public:
    using QtRasterDC::QtRasterDC;
    // The text must still be drawn: DrawValueLabel reads pixels back to find free space, so a
    // context that only recorded would let later labels stand where the real picture drops them.
    // Text beyond the picture's edge is recorded as well.
    void TextOut(int x, int y, const std::string& text) override
    {
        texts.insert(text);
        QtRasterDC::TextOut(x, y, text);
    }
    std::multiset<std::string> texts;
};

// The size decides the layout and which value labels find room, so it has to be the size of the
// output that the result is compared with.
std::multiset<std::string> RasterTexts(Document& document, const DisplayModes& modes, QSize size)
{
    RecordingDC dc(size);
    DrawBeam(&dc, document, modes, CSize{size.width(), size.height()});
    return dc.texts;
}

std::multiset<std::string> SvgTexts(const QString& path)
{
    QFile file(path);
    // An unreadable file yields an empty set, which cannot equal the filled set a caller expects.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString svg = QString::fromUtf8(file.readAll());
    // Takes the characters between the tags, so <text x="5">12.50</text> gives 12.50. An element
    // with tags nested inside it does not match, and entities stay undecoded.
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    std::multiset<std::string> texts;
    for (auto it = text.globalMatch(svg); it.hasNext();) texts.insert(it.next().captured(1).toStdString());
    return texts;
}

class RenderCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works without its
        // folder or its saved beam.
        ASSERT_TRUE(dir.isValid());
        // A continuous beam with labels in several rows and jumps in the shear force.
        AddSupport<HingedSupport>(document, 0.0);
        AddSupport<RollerSupport>(document, 4.0);
        AddSupport<RollerSupport>(document, 10.0);
        AddLoad<LinearDistributedLoad>(document, 2.0, 3.0, 4.0);
        AddLoad<PointLoad>(document, 7.0, 5.0);
        AddLoad<PointLoad>(document, 7.5, -2.0);
        std::string error;
        ASSERT_TRUE(document.Save(Path("beam.stv"), &error)) << error;
    }

    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }

    // Calls the command as a main function would be called, with "render" in place of the program
    // name; Run({}) thus passes one argument. The arguments come by value because argv needs
    // writable characters that outlive the call.
    int Run(std::vector<std::string> args)
    {
        // This must come before the pointers are taken, since inserting moves the strings and
        // would leave argv pointing at old storage.
        args.insert(args.begin(), "render");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return RunRenderCommand(static_cast<int>(argv.size()), argv.data());
    }

    // Deletes the folder and what the test wrote there when the fixture is destroyed.
    QTemporaryDir dir;
    Document document;
};

// The PNG is the picture a window of that client size shows with those modes.
TEST_F(RenderCommand, PngIsTheWindowPicture)
{
    struct Case {
        std::vector<std::string> options;
        QSize size;
        DisplayModes modes;
    };
    const Case cases[] = {
        {{}, QSize(800, 600), DisplayModes{}},
        {{"--size", "500x300", "--show", "shear,values"}, QSize(500, 300), DisplayModes{false, true, false, false, true}},
        {{"--show=beam,shear,moment,displacement,values", "--size=1920x1080"}, QSize(1920, 1080),
         DisplayModes{true, true, true, true, true}},
        {{"--show", "beam,moment,dimensions"}, QSize(800, 600), DisplayModes{true, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {Path("beam.stv"), Path("out.png")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Run(args), 0);
        const QImage written(QString::fromStdString(Path("out.png")));
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), RenderPicture(document, c.modes, c.size))
            << c.size.width();
    }
}

// PDF and SVG are vector drawings with the same texts, labels included, as the raster picture.
TEST_F(RenderCommand, PdfAndSvgAreVectorWithTheSameLabels)
{
    const DisplayModes modes{true, true, true, true, true};
    // The runs below give no --size, so the reference uses the command's default of 800 by 600.
    const std::multiset<std::string> expected = RasterTexts(document, modes, QSize(800, 600));
    // Guards against a match between sets that are nearly empty.
    ASSERT_GT(expected.size(), 15u);
    ASSERT_EQ(expected.count("MY"), 1u);

    ASSERT_EQ(Run({Path("beam.stv"), Path("out.pdf"), "--show", "beam,shear,moment,displacement,values"}), 0);
    const PdfContent pdf = ReadPdf(QString::fromStdString(Path("out.pdf")));
    EXPECT_EQ(pdf.pages, 1);
    // Each curve is drawn with about one line per pixel column, so a vector page holds many line
    // operators while an embedded image would bring none.
    EXPECT_GT(pdf.lineOperators, 500);
    EXPECT_EQ(pdf.texts, expected);

    ASSERT_EQ(Run({Path("beam.stv"), Path("out.svg"), "--show", "beam,shear,moment,displacement,values"}), 0);
    EXPECT_EQ(SvgTexts(QString::fromStdString(Path("out.svg"))), expected);
    QFile svg(QString::fromStdString(Path("out.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<polyline"));
}

// --units draws the labels and the axes' notes in a preset: the picture a window shows in
// those units; "default" is the picture without the option, and the process's units are
// left as they were.
TEST_F(RenderCommand, UnitsDrawTheLabelsAndNotesInThePreset)
{
    const DisplayModes modes{true, true, true, true, true};
    const std::string show = "beam,shear,moment,displacement,values";
    std::multiset<std::string> imperial;
    {
        SetShownUnits(UnitSystem::OfPreset(UnitPreset::KipFoot));
        imperial = RasterTexts(document, modes, QSize(800, 600));
        SetShownUnits(UnitSystem());
    }
    // The axes' notes, and the 5 kN load as 1.124 kip.
    for (const char* text : {"[kip]", "[kip·ft]", "[in]", "1.12"}) EXPECT_EQ(imperial.count(text), 1u) << text;
    EXPECT_EQ(imperial.count("[kNm]"), 0u);

    ASSERT_EQ(Run({Path("beam.stv"), Path("out.svg"), "--show", show, "--units", "kip-ft"}), 0);
    EXPECT_EQ(SvgTexts(QString::fromStdString(Path("out.svg"))), imperial);
    EXPECT_EQ(ShownUnits(), UnitSystem());

    ASSERT_EQ(Run({Path("beam.stv"), Path("out.svg"), "--show", show, "--units=N-mm"}), 0);
    const std::multiset<std::string> millimetres = SvgTexts(QString::fromStdString(Path("out.svg")));
    EXPECT_EQ(millimetres.count("[N·mm]"), 1u);
    EXPECT_EQ(millimetres.count("5000.00"), 1u);

    ASSERT_EQ(Run({Path("beam.stv"), Path("plain.png"), "--show", show}), 0);
    ASSERT_EQ(Run({Path("beam.stv"), Path("default.png"), "--show", show, "--units", "default"}), 0);
    EXPECT_EQ(QImage(QString::fromStdString(Path("default.png"))), QImage(QString::fromStdString(Path("plain.png"))));
}

// A load drawn a million ticks wide stays a small file: what lies off the page is left out.
TEST_F(RenderCommand, VectorOutputLeavesOutWhatLiesOffThePage)
{
    // Added after SetUp saved the beam, so beam.stv lacks this load; that is why the writers are
    // called directly here instead of through Run.
    AddLoad<LinearDistributedLoad>(document, 1.0, 1.0, 2e5);
    const DisplayModes modes{true, true, true, true, true};
    QString error;
    const QString pdf = QString::fromStdString(Path("wide.pdf")), svg = QString::fromStdString(Path("wide.svg"));
    ASSERT_TRUE(WritePicturePdf(pdf, document, modes, QSize(800, 600), &error)) << error.toStdString();
    ASSERT_TRUE(WritePictureSvg(svg, document, modes, QSize(800, 600), &error)) << error.toStdString();
    EXPECT_LT(QFile(pdf).size(), 200000);
    EXPECT_LT(QFile(svg).size(), 200000);
    // Every text but the wide load's own label, which stands beyond its right end.
    std::multiset<std::string> onPage = RasterTexts(document, modes, QSize(800, 600));
    const auto wideLabel = onPage.find("1.00");
    ASSERT_NE(wideLabel, onPage.end());
    // Erasing through the iterator removes one entry; erasing by value would drop every "1.00".
    onPage.erase(wideLabel);
    EXPECT_EQ(ReadPdf(pdf).texts, onPage);
}

TEST_F(RenderCommand, ExitStatuses)
{
    {
        QFile garbage(dir.filePath("garbage.stv"));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a beam at all");
    }
    Document weak;
    AddSupport<HingedSupport>(weak, 0.0);
    std::string error;
    ASSERT_TRUE(weak.Save(Path("weak.stv"), &error));

    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const std::string in = Path("beam.stv"), out = Path("status.png");
    const Case cases[] = {
        {{}, 1, "usage"},
        {{in}, 1, "usage"},
        {{in, out, "extra"}, 1, "usage"},
        {{in, Path("out.bmp")}, 1, ".png, .pdf or .svg"},
        {{in, out, "--size"}, 1, "needs a value"},
        {{in, out, "--size", "0x10"}, 1, "--size"},
        {{in, out, "--size", "800"}, 1, "--size"},
        {{in, out, "--size", "9000x10"}, 1, "--size"},
        {{in, out, "--show", "beam,torsion"}, 1, "--show"},
        {{in, out, "--colour", "red"}, 1, "unknown option"},
        {{in, out, "--units", "kN"}, 1, "--units takes default, kN-m, N-mm, kip-ft or kip-in"},
        {{in, out, "--units"}, 1, "needs a value"},
        {{Path("missing.stv"), out}, 2, "Failed to open document."},
        {{Path("garbage.stv"), out}, 2, "Unexpected file format."},
        {{Path("weak.stv"), out}, 3, "cannot be analysed"},
        {{Path("weak.stv"), out, "--show", "beam"}, 0, ""},
        {{in, Path("no/such/folder/out.png")}, 2, "out.png"},
    };
    for (const Case& c : cases) {
        QFile::remove(QString::fromStdString(out));
        ::testing::internal::CaptureStderr();
        const int status = Run(c.args);
        const std::string messages = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << messages;
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
        // A readable beam is drawn even when it cannot be analysed.
        if (c.status == 0 || c.status == 3) {
            EXPECT_TRUE(QFile::exists(QString::fromStdString(out)));
        }
    }
}

// An output file that cannot be written is a file failure (2), in every format, with the
// file's name and the reason on standard error; nothing is left where the file should be.
TEST_F(RenderCommand, OutputThatCannotBeWrittenExitsWith2)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.svg")));
    // The places carry no extension; the loop below adds each of the three, which is why a folder
    // was made for every format.
    std::vector<std::string> places = {
        Path("no/such/folder/out"),  // a missing folder
        Path("beam.stv/out"),        // a file where a folder should be
        Path("folder"),              // a folder of the output's name
    };
    // A read-only folder (root writes into it regardless) and a read-only file system.
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
        // Read and execute let the path be looked up but no file be created in it.
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("readonly")), QFile::ReadOwner | QFile::ExeOwner));
        places.push_back(Path("readonly/out"));
    }
    // Refuses new files even to root, so a refused write is also tested where the block above is
    // skipped.
    if (QDir(QStringLiteral("/sys")).exists()) places.push_back("/sys/stavon-render-test");

    for (const std::string& place : places) {
        for (const char* extension : {".png", ".pdf", ".svg"}) {
            const std::string out = place + extension;
            SCOPED_TRACE(out);
            ::testing::internal::CaptureStderr();
            const int status = Run({Path("beam.stv"), out, "--show", "beam,shear,moment,displacement,values"});
            const std::string messages = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, 2) << messages;
            EXPECT_NE(messages.find("stavon-cli render: " + out + ": "), std::string::npos) << messages;
            // Asks for a regular file, not mere existence, because folder.png and its siblings
            // exist as folders and should remain.
            EXPECT_FALSE(QFileInfo(QString::fromStdString(out)).isFile());
        }
    }
}

}  // namespace
}  // namespace stavon
