#include <cstring>
#include <iostream>

#include "cli/analysecommand.h"
#include "cli/convertcommand.h"
#include "cli/renderprogram.h"

namespace {

constexpr const char* kUsage =
    "usage: stavon-cli analyse FILE.stv [--json] [--pieces] [--at X,X,...] [--csv STEP]\n"
    "       stavon-cli render FILE.stv OUT.png|OUT.pdf|OUT.svg [--size WxH]"
    " [--show beam,shear,moment,displacement,values]\n"
    "       stavon-cli convert IN OUT.stv|OUT.json\n";

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "analyse") == 0) {
        return stavon::RunAnalyseCommand(argc - 1, argv + 1, std::cout, std::cerr);
    }
    if (argc >= 2 && std::strcmp(argv[1], "convert") == 0) {
        return stavon::RunConvertCommand(argc - 1, argv + 1, std::cerr);
    }
    if (argc >= 2 && std::strcmp(argv[1], "render") == 0) {
        return stavon::RunRenderProgram(argc - 1, argv + 1);
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage;
        return 0;
    }
    std::cerr << kUsage;
    return 1;
}
