/*
 * Builds the two script texts for one ship by streaming pieces into a TextBuilder and joining them
 * with build. The registration text holds the optional pair of texture loads and then the model
 * with its object file path. The ship text holds the creation line, an include line, the ticked
 * option lines in catalogue order, a blank line, and then an optional order with its target.
 */
#include "composer.h"

#include "catalogue.h"
#include "coordinate.h"
#include "script_format.h"
#include "text_builder.h"

namespace valdrek {
namespace {

using namespace script_format;

constexpr std::string_view Q = "\"";

void addTextureLine(TextBuilder& text, std::string_view index, std::string_view file)
{
    text << kLoadmap << Q << index << Q << "," << Q << "\\psg\\resource\\art\\textures\\indieships\\" << file << Q
         << kLineBreak;
}

void addCoordinate(TextBuilder& text, std::string_view metres)
{
    for (std::string_view piece : scaleCoordinate(metres).pieces)
        text << piece;
}

std::string regloadText(const ShipResolution& resolution)
{
    TextBuilder text;
    // The two texture lines are written together or not at all. The registration line after them
    // gets no line break here.
    if (resolution.writeTextureLines) {
        addTextureLine(text, "INDEX_TOP", resolution.textureTop);
        addTextureLine(text, "INDEX_BOT", resolution.textureBottom);
    }
    text << kRegload << resolution.model << "," << Q << "\\psg\\resource\\shapes\\" << resolution.lwoFile << Q
         << ",LWO2BRM";
    return text.build();
}

std::string shipText(const ShipRequest& request, const ShipResolution& resolution)
{
    TextBuilder text;
    text << kCreateShip << request.sceneName << "," << resolution.model << "," << Q << request.shipName << Q << ","
         << resolution.classKeyword << "," << resolution.factionKeyword << ",";
    // Coordinates are written as scaleCoordinate gives them, so "3.5" becomes "350" and "12"
    // becomes "1200".
    addCoordinate(text, request.coordX);
    text << ",";
    addCoordinate(text, request.coordY);
    text << ",";
    addCoordinate(text, request.coordZ);
    text << "," << request.angleX << "," << request.angleY << "," << request.angleZ << kLineBreak;

    // A hulk gets no include line.
    if (!resolution.isHulk)
        text << kInclude << resolution.shapeInclude << kLineBreak;

    for (const catalogue::OptionCommand& option : catalogue::optionCommands()) {
        if (request.*option.field)
            text << option.commandLine << kLineBreak;
    }
    // This break ends the option block even when no option line was written, which leaves a blank
    // line.
    text << kLineBreak;

    if (request.insertOrder) {
        text << kOrderStart << resolution.behaviour << kOrderEnd << kLineBreak;
        // A target line is written only when an order is inserted and the target name is not
        // empty. It ends without a line break.
        if (!request.targetName.empty())
            text << resolution.targetKeyword << kTargetMiddle << request.targetName;
    }
    return text.build();
}

} // namespace

ScriptTexts compose(const ShipRequest& request, const ShipResolution& resolution)
{
    return {regloadText(resolution), shipText(request, resolution)};
}

} // namespace valdrek
