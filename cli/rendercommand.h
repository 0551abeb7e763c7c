#pragma once

namespace stavon {

// stavon-cli render FILE.stv OUT.png|OUT.pdf|OUT.svg [--size WxH] [--show beam,...]
// argv[0] is the word "render". Returns the exit status (0 done, 1 wrong usage, 2 the input
// file cannot be read or the output file cannot be written, 3 the beam cannot be analysed: it
// is drawn without diagrams). Defined only in builds with the Qt parts (cli/render.cmake).
int RunRenderCommand(int argc, char** argv);

}  // namespace stavon
