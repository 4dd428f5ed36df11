// Compiled into every game module by orvane_add_module. The host reads it from the module's bytes
// before it lets any of the module's code run.
[[gnu::section(".orvane.module"), gnu::used, gnu::retain]] static const char stamp[] =
    ORVANE_VERSION "\0" ORVANE_ASSEMBLY;
