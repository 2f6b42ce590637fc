/*
 * Runs the driver without an add-on, in portrait by default.
 */
#include "drive/DriverMain.h"

int main(int argc, char** argv) {
    return Drive::RunDriverProgram(argc, argv, {720, 1280});
}
