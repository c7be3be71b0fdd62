// Writes a fleet table for measuring valdrek-batch as a whole process:
//   make_fleet_table 100000 > fleet.csv
//   /usr/bin/time -v valdrek-batch fleet.csv -o fleet.txt
#include "fleet_table.h"

#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_fleet_table ROWS\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    valdrek::bench::writeFleetTable(std::cout, std::stoul(argv[1]));
}
