// stavon-render FILE.stv OUT.png|OUT.pdf|OUT.svg [--size WxH] [--show beam,...]
// The picture needs the Qt parts; they live in this program of their own so that stavon-cli
// analyse starts without loading any GUI library. stavon-cli render runs this program.
#include "cli/rendercommand.h"

int main(int argc, char** argv)
{
    // argv[0] stands where RunRenderCommand expects the command word.
    return stavon::RunRenderCommand(argc, argv);
}
