// A PCX file of any bytes, drawn by the kit's ShowPcx on a page in both modes, at the
// top-left and near the bottom-right corner (where most of it is clipped).
#include <cstddef>
#include <cstdint>

#include "platform/dos/files.h"
#include "platform/dos/memory.h"
#include "platform/kit/kit.h"
#include "platform/trace.h"
#include "scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteFile("dane/fuzz.pcx", data, size);
  // One kit for the process (making its pages is most of the work); each input
  // starts with a fresh mode switch, which clears the pages.
  struct Rig {
    dos::Memory memory;
    dos::Files files{fuzz::ScratchDir()};
    platform::Trace trace;
    kit::Kit kit{memory, files, trace};
  };
  static Rig rig;
  kit::Kit& kit = rig.kit;
  kit.SetMode640x480();
  kit.ShowPcx(1, 0, 0, "dane/fuzz.pcx");
  kit.ShowPcx(1, 600, 450, "dane/fuzz.pcx");
  kit.SetMode320x200();
  kit.ShowPcx(1, 0, 0, "dane/FUZZ.PCX");
  return 0;
}
