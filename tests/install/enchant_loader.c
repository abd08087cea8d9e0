/* The Enchant module loaded as Enchant loads it (dlopen of the file, then
 * init_enchant_provider), by its own path: Enchant itself loads modules only
 * from the folder compiled into it. Prints each unknown word of the
 * arguments on a line of its own.
 * usage: enchant_loader MODULE TAG WORD...
 * Exit status 0, or 2 when the module does not load or has no dictionary
 * for TAG. */
#include <dlfcn.h>
#include <enchant-provider.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: enchant_loader MODULE TAG WORD...\n");
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (module == NULL) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  EnchantProvider* (*init)(void) = (EnchantProvider * (*)(void)) dlsym(module, "init_enchant_provider");
  EnchantProvider* provider = init != NULL ? init() : NULL;
  if (provider == NULL) {
    fprintf(stderr, "%s: no provider\n", argv[1]);
    return 2;
  }
  int status = 0;
  EnchantDict* dict =
      provider->dictionary_exists(provider, argv[2]) ? provider->request_dict(provider, argv[2]) : NULL;
  if (dict == NULL) {
    fprintf(stderr, "%s: no dictionary %s\n", argv[1], argv[2]);
    status = 2;
  } else {
    for (int i = 3; i < argc; ++i) {
      if (dict->check(dict, argv[i], strlen(argv[i])) != 0) printf("%s\n", argv[i]);
    }
    provider->dispose_dict(provider, dict);
  }
  provider->dispose(provider);
  return status;
}
