// The DLL's entry point: it keeps the module handle for the string table.
#include <windows.h>

#include "platform/string_table.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) stavkoll::platform::SetModuleHandle(instance);
  return TRUE;
}
