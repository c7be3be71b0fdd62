// Writes a fleet table for measuring valdrek-batch as a whole process:
//   make_fleet_table 1000000 > fleet.csv
//   /usr/bin/time -v valdrek-batch fleet.csv -o fleet.txt
// A second argument, "quote" or "same-name", gives every row a warning.
#include "fleet_table.h"

#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    valdrek::bench::FleetWarnings warnings = valdrek::bench::FleetWarnings::none;
    if ((argc != 2 && argc != 3) || (argc == 3 && !valdrek::bench::fleetWarningsFromName(argv[2], warnings))) {
        std::cerr << "usage: make_fleet_table ROWS [none|quote|same-name]\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    valdrek::bench::writeFleetTable(std::cout, std::stoul(argv[1]), warnings);
}
