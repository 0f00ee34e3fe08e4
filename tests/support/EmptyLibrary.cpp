// A shared library that nothing links: tests open and close it to see when it is unloaded.
extern "C" int emptyLibrary() {
    return 0;
}
