/*
 * Checks the tables that tie each request field to the form control it is read from. The text
 * sources must list twelve fields in a fixed order, and each named control must be in the control
 * table as a text box or a drop-down. The box sources must map Check1 to Check8 onto eight flag
 * members of ShipRequest in order. Only the fifth and seventh box may name a member for their
 * enabled state. The helper control finds a row of the control table by its name.
 */
#include "form_definition.h"
#include "request_sources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace valdrek {
namespace {

// Linear search of the control table by name; returns nullptr when no row has that name, so every
// caller asserts non-null before dereferencing.
const ControlDefinition* control(std::string_view name)
{
    const auto table = controlTable();
    const auto row
        = std::find_if(table.begin(), table.end(), [&](const ControlDefinition& c) { return name == c.name; });
    return row == table.end() ? nullptr : &*row;
}

TEST(RequestSources, EveryTextFieldIsReadFromOneInputOfTheForm)
{
    // Field, the control it is read from: each pair as the form reads it.
    const std::pair<RequestField, std::string_view> expected[] = {
        {RequestField::shipType, "Combo1"},
        {RequestField::allegiance, "Combo2"},
        {RequestField::order, "Combo3"},
        {RequestField::sceneName, "Text3"},
        {RequestField::shipName, "Text2"},
        {RequestField::coordX, "coordx"},
        {RequestField::coordY, "coordy"},
        {RequestField::coordZ, "coordz"},
        {RequestField::angleX, "Anglex"},
        {RequestField::angleY, "Angley"},
        {RequestField::angleZ, "Anglez"},
        {RequestField::targetName, "Text8"},
    };
    // The size is asserted first so the indexed reads of textSources below stay in range; ASSERT
    // ends the test on a mismatch.
    ASSERT_EQ(textSources().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& [field, name] = expected[i];
        SCOPED_TRACE(name);
        EXPECT_EQ(textSources()[i].field, field);
        // controlOf must agree with the order of textSources: both are checked against the same
        // row.
        EXPECT_EQ(controlOf(field), name);
        const ControlDefinition* source = control(name);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->kind == ControlKind::TextBox || source->kind == ControlKind::DropDown);
    }
}

TEST(RequestSources, EachBoxValueLandsInItsOwnField)
{
    // Pointers to the bool members of ShipRequest in box order: index i belongs to Check(i+1).
    const bool ShipRequest::*const fields[]
        = {&ShipRequest::jumpIn, &ShipRequest::indestructible, &ShipRequest::venting, &ShipRequest::playerShip,
            &ShipRequest::indieTextures, &ShipRequest::insertOrder, &ShipRequest::hulk, &ShipRequest::undetectable};
    ASSERT_EQ(boxSources().size(), std::size(fields));
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const BoxSource& source = boxSources()[i];
        SCOPED_TRACE(source.control);
        // The control name follows the index, e.g. i = 4 must give "Check5".
        EXPECT_EQ(source.control, "Check" + std::to_string(i + 1));
        EXPECT_EQ(source.ticked, fields[i]);
        ASSERT_NE(control(source.control), nullptr);
        EXPECT_EQ(control(source.control)->kind, ControlKind::CheckBox);
    }
    // The pass reads the enabled state of these two boxes only.
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // Index 4 is Check5 (indieTextures) and index 6 is Check7 (hulk); each other box must have
        // a null enabled member.
        const auto enabled = i == 4 ? &ShipRequest::indieTexturesEnabled : i == 6 ? &ShipRequest::hulkEnabled : nullptr;
        EXPECT_EQ(boxSources()[i].enabled, enabled) << boxSources()[i].control;
    }
}

} // namespace
} // namespace valdrek
