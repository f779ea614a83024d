// SPDX-License-Identifier: MIT
// Built with the program's flags, never installed and never run. hardening-check tells a fortified
// program by the checked functions (__strcpy_chk and the like) it calls, and the calculator has
// no call whose destination size is known while its length is not; this copy is such a call, so
// the probe shows whether the build fortifies.
#include <cstring>

int main(int, char** argv) {
  char name[16];
  std::strcpy(name, argv[0]);  // a longer name ends a fortified probe; nobody runs an unfortified one
  return name[0] == '\0';
}
