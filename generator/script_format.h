#pragma once

#include <string_view>

// The fixed words of the lines the composer writes, which the reader looks for.
namespace valdrek::script_format {

inline constexpr std::string_view kCreateShip = "CREATE_SHIP  ";
inline constexpr std::string_view kInclude = "#INCLUDE     ";
inline constexpr std::string_view kOrderStart = "ORDER  1,0,LASTSHIP,\"";
inline constexpr std::string_view kOrderEnd = "\",0,0,50,50,0";
inline constexpr std::string_view kTargetMiddle = "  LASTSHIP,";
inline constexpr std::string_view kRegload = "REGLOAD  ";
inline constexpr std::string_view kLoadmap = "LOADMAP  ";

} // namespace valdrek::script_format
