#pragma once

namespace stavon {

// stavon-cli render FILE.stv OUT.png|OUT.pdf|OUT.svg [--size WxH] [--show beam,...]
// argv[0] is the word "render". Returns the exit status (0 done, 1 wrong usage, 2 the file
// cannot be read). Defined only in builds with the Qt parts (cli/render.cmake).
int RunRenderCommand(int argc, char** argv);

}  // namespace stavon
