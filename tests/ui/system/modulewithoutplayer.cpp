// A library that loads like the sound module but makes no player: the game must stay silent with it.
extern "C" __attribute__((visibility("default"))) int kolibrixSomethingElse()
{
    return 1;
}
