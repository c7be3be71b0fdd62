/*
 * Checks kFieldTable, the rows that tie a request column to its form control, field kind and
 * validation check, against the known field list in test_data and against the control table. For
 * each row it checks the column, the control's form name, the field kind, the kind of control it
 * sits on, and lookup in both directions through findField and fieldOf. It also checks that each
 * row's textOf or boxOf reaches its own ShipRequest member, so that writing through one row
 * touches no other member. Finally, each non-box row must carry a RequestField check of its own
 * that maps back to it.
 */
#include "field_table.h"
#include "test_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace valdrek {
namespace {

FieldKind kindNamed(std::string_view name)
{
    // Any kind name other than "Box" or "List" is read as Text.
    return name == "Box" ? FieldKind::Box : name == "List" ? FieldKind::List : FieldKind::Text;
}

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
    // Reached only for a value outside the three enumerators.
    return ControlKind::Label;
}

TEST(FieldTable, EachFieldIsReadFromOneInputOfItsKind)
{
    // Rows are compared by position, so the sizes must match before indexing both tables with i.
    ASSERT_EQ(kFieldTable.size(), std::size(test::kKnownFields));
    for (std::size_t i = 0; i < kFieldTable.size(); ++i) {
        const FieldDefinition& field = kFieldTable[i];
        const test::KnownField& known = test::kKnownFields[i];
        SCOPED_TRACE(known.column);
        EXPECT_EQ(field.column, known.column);
        EXPECT_EQ(formName(field.control), known.control);
        EXPECT_EQ(field.kind, kindNamed(known.kind));
        EXPECT_EQ(controlTable()[indexOf(field.control)].kind, controlKindOf(field.kind));
        EXPECT_EQ(findField(known.column), &field);
        EXPECT_EQ(fieldOf(field.control), &field);
    }
    // A name that is not a column and a control that has no field both give nullptr.
    EXPECT_EQ(findField("ShipType"), nullptr);
    EXPECT_EQ(fieldOf(ControlId::targetCaption), nullptr);
}

// A value written into a request through one row lands in that row's member only.
TEST(FieldTable, EachRowOwnsItsMember)
{
    for (const FieldDefinition& field : kFieldTable) {
        SCOPED_TRACE(field.column);
        ShipRequest request;
        // A row counts as a text field when textOf returns a pointer; otherwise its box is
        // flipped, so every row changes its member whatever its kind.
        if (std::string* text = textOf(request, field))
            *text = "changed";
        else
            *boxOf(request, field) = !*boxOf(request, field);
        std::size_t changed = 0;
        for (const FieldDefinition& other : kFieldTable) {
            // Each member is compared with a default-constructed request; a count of exactly 1
            // proves that no two rows share a member.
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
    // Boxes have no check, and each check was inserted once, so 12 is the number of non-box rows.
    EXPECT_EQ(checks.size(), 12u);
}

} // namespace
} // namespace valdrek
