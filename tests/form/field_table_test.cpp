#include "field_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace valdrek {
namespace {

struct ExpectedField {
    std::string_view column;
    std::string_view control;
    FieldKind kind;
};

// Every field of a ship in fleet table order, with the input it is read from.
constexpr ExpectedField kExpected[] = {
    {"shipType", "Combo1", FieldKind::List},
    {"allegiance", "Combo2", FieldKind::List},
    {"sceneName", "Text3", FieldKind::Text},
    {"shipName", "Text2", FieldKind::Text},
    {"coordX", "coordx", FieldKind::Text},
    {"coordY", "coordy", FieldKind::Text},
    {"coordZ", "coordz", FieldKind::Text},
    {"angleX", "Anglex", FieldKind::Text},
    {"angleY", "Angley", FieldKind::Text},
    {"angleZ", "Anglez", FieldKind::Text},
    {"jumpIn", "Check1", FieldKind::Box},
    {"indestructible", "Check2", FieldKind::Box},
    {"venting", "Check3", FieldKind::Box},
    {"playerShip", "Check4", FieldKind::Box},
    {"indieTextures", "Check5", FieldKind::Box},
    {"insertOrder", "Check6", FieldKind::Box},
    {"order", "Combo3", FieldKind::List},
    {"targetName", "Text8", FieldKind::Text},
    {"hulk", "Check7", FieldKind::Box},
    {"undetectable", "Check8", FieldKind::Box},
};

ControlKind controlKindOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text:
        return ControlKind::TextBox;
    case FieldKind::List:
        return ControlKind::DropDown;
    case FieldKind::Box:
        return ControlKind::CheckBox;
    }
    return ControlKind::Label;
}

TEST(FieldTable, EachFieldIsReadFromOneInputOfItsKind)
{
    ASSERT_EQ(kFieldTable.size(), std::size(kExpected));
    for (std::size_t i = 0; i < std::size(kExpected); ++i) {
        const FieldDefinition& field = kFieldTable[i];
        SCOPED_TRACE(kExpected[i].column);
        EXPECT_EQ(field.column, kExpected[i].column);
        EXPECT_EQ(controlName(field.control), kExpected[i].control);
        EXPECT_EQ(field.kind, kExpected[i].kind);
        EXPECT_EQ(controlTable()[indexOf(field.control)].kind, controlKindOf(field.kind));
        EXPECT_EQ(findField(kExpected[i].column), &field);
        EXPECT_EQ(fieldOf(field.control), &field);
    }
    EXPECT_EQ(findField("ShipType"), nullptr);
    EXPECT_EQ(fieldOf(ControlId::Label4), nullptr);
}

// A value written into a request through one row lands in that row's member only.
TEST(FieldTable, EachRowOwnsItsMember)
{
    for (const FieldDefinition& field : kFieldTable) {
        SCOPED_TRACE(field.column);
        ShipRequest request;
        if (std::string* text = textOf(request, field))
            *text = "changed";
        else
            *boxOf(request, field) = !*boxOf(request, field);
        std::size_t changed = 0;
        for (const FieldDefinition& other : kFieldTable) {
            const ShipRequest initial;
            const bool same = textOf(request, other) ? *textOf(request, other) == *textOf(initial, other)
                                                     : *boxOf(request, other) == *boxOf(initial, other);
            changed += !same;
        }
        EXPECT_EQ(changed, 1u);
    }
}

// The field checks name a field by RequestField: each text field has its own.
TEST(FieldTable, EveryTextFieldHasItsOwnCheckAndNoBoxHasOne)
{
    std::set<RequestField> checks;
    for (const FieldDefinition& field : kFieldTable) {
        SCOPED_TRACE(field.column);
        EXPECT_EQ(field.check.has_value(), field.kind != FieldKind::Box);
        if (field.check) {
            EXPECT_TRUE(checks.insert(*field.check).second);
            EXPECT_EQ(&fieldOf(*field.check), &field);
        }
    }
    EXPECT_EQ(checks.size(), 12u);
}

} // namespace
} // namespace valdrek
