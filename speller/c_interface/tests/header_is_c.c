/* The header is C: a C compiler takes it, with a call of each kind. */
#include "stavkoll_speller.h"

int StavkollSpellerHeaderIsC(void);

int StavkollSpellerHeaderIsC(void) {
  StavkollSpeller* speller = NULL;
  int32_t correct = 0;
  char buffer[4];
  return (int)(StavkollSpellerOpen(NULL, NULL, NULL) + StavkollSpellerCheck(speller, "", &correct) +
               StavkollSpellerLastError(buffer, sizeof buffer));
}
