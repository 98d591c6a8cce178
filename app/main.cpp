/*
 * Entry point: hands the command line to RunMain and returns its exit status.
 */
#include "app/startup.h"

int main(int argc, char** argv)
{
    return tessary::RunMain(argc, argv);
}
