#include "app/AppOptions.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = App::ParseAppOptions(argc, argv, false, exitCode);
    if (!options) return exitCode;
    return 0;
}
