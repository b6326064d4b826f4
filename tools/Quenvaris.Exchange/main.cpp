/*
 * Hands the command line to StartProgramma, whose result becomes the exit code.
 */
#include "Views/App.h"

int main(int argc, char** argv)
{
    return Quenvaris::Exchange::StartProgramma(argc, argv);
}
