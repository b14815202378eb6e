/*
 * Starts the drive tool: commands come from standard input and answers go to standard output. The
 * help text takes its command list from the driver's own table.
 */
#include "app/drive/driver.h"
#include "app/program.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace brimlo;
    const ProgramInfo program{"brimlo-drive",
                              "Brimlo without a window, on a virtual clock. It reads one command a line and\n"
                              "answers each with a line of JSON. The commands:\n" +
                                  Driver::usage()};
    return runProgram(program, argc, argv,
                      [](const Options& options) { Driver(options).serve(std::cin, std::cout); });
}
