/*
 * Runs the batch with the standard streams, unsynchronised from C stdio so they can buffer freely.
 */
#include "batch_run.h"

#include <iostream>

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    return valdrek::batch::run(argc, argv, std::cin, std::cout, std::cerr);
}
