// Nothing of its own: the target it builds in makes the precompiled
// header that every test shares (tests/CMakeLists.txt).
