// The way from the folder of the binary that holds this code (a program, or
// a module a host loads) to the data folder, share/stavkoll: the default
// dictionary and the files that lie beside it. Each binary has its own way,
// worked out by CMake from where the binary is installed and where it is
// built: stavkoll and stavkoll-lsp lie in bin/ beside share/, the Enchant
// module two folders down in <libdir>/enchant-2, the Python module deeper
// still. Relative ways, so that a tree installed with cmake --install
// --prefix, or moved after its install, finds its own data.
//
// The speller library carries the programs' answer (bin/). A binary that
// lies elsewhere compiles binary_layout.cpp itself with its own ways
// (stavkoll_data_folder_from() in CMake); the linker then takes that
// definition and never pulls the library's in, which holds nothing else.
#pragma once

namespace stavkoll::speller {

struct BinaryLayout {
  // From the installed binary's folder, e.g. "../share/stavkoll"; empty
  // when the data lies in that very folder.
  const char* installed;
  // From the binary's folder in the build tree.
  const char* built;
};

BinaryLayout ThisBinarysLayout();

}  // namespace stavkoll::speller
