// Random forms without field marks, written and read back: composing what the
// reader gives must write the same bytes, for the ship text alone and for
// both texts in either order.

#include "composer.h"
#include "field_checks.h"
#include "field_table.h"
#include "resolver.h"
#include "script_reader.h"
#include "test_data.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace valdrek {
namespace {

constexpr int kForms = 30'000;

class FormMaker {
public:
    explicit FormMaker(std::uint32_t seed)
        : random_(seed)
    {
    }

    // A form as the window can hold it, its marked fields drawn again until none is marked.
    ShipRequest unmarkedForm()
    {
        ShipRequest form;
        for (const FieldDefinition& field : kFieldTable) {
            if (std::string* text = textOf(form, field))
                *text = draw(*field.check);
            else
                *boxOf(form, field) = below(4) == 0;
        }
        // The window's interlocks: the player's ship takes no order and is no hulk.
        if (form.playerShip)
            form.insertOrder = false;
        form.hulkEnabled = !form.playerShip;
        for (std::vector<FieldProblem> problems = checkFields(form); !problems.empty(); problems = checkFields(form))
            *textOf(form, fieldOf(problems.front().field)) = draw(problems.front().field);
        return form;
    }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    template <std::size_t N> const char* oneOf(const char* const (&words)[N]) { return words[below(int(N))]; }

    std::string typed(int maxLength)
    {
        std::string text;
        for (int length = below(maxLength + 1); length > 0; --length)
            text += oneOf(test::kTypedCharacters);
        return text;
    }

    std::string draw(RequestField field)
    {
        switch (field) {
        case RequestField::shipType:
        case RequestField::allegiance:
        case RequestField::order:
            return oneOf(test::kDropDownWords);
        case RequestField::coordX:
        case RequestField::coordY:
        case RequestField::coordZ:
        case RequestField::angleX:
        case RequestField::angleY:
        case RequestField::angleZ:
            return below(2) == 0 ? oneOf(test::kCoordinateWords) : typed(4);
        default:
            return typed(12);
        }
    }

    std::mt19937 random_;
};

ScriptTexts write(const ShipRequest& form) { return compose(form, resolve(form)); }

std::string describe(const ScriptRead& read)
{
    std::string text;
    for (const ShipRead& ship : read.ships)
        for (const ReadMessage& message : ship.messages)
            text += "line " + std::to_string(message.line) + ": " + message.text + '\n';
    for (const ReadMessage& message : read.messages)
        text += "line " + std::to_string(message.line) + ": " + message.text + '\n';
    return text;
}

// Reads the script and checks it holds one ship, quietly, and return it.
const ShipRead* readOneShip(const ScriptRead& read, const std::string& script)
{
    EXPECT_EQ(read.ships.size(), 1u) << script;
    EXPECT_EQ(describe(read), "") << script;
    EXPECT_EQ(read.stray.count, 0u) << script;
    return read.ships.size() == 1 ? &read.ships.front() : nullptr;
}

// Told texts come back as typed, but for coordinates, which come back as the metres that write them.
void expectToldTexts(const ShipRead& ship, const ShipRequest& form, const std::string& script)
{
    for (const FieldDefinition& field : kFieldTable) {
        const bool coordinate = field.check == RequestField::coordX || field.check == RequestField::coordY
            || field.check == RequestField::coordZ;
        if (field.kind != FieldKind::Box && !coordinate && !ship.untold.contains(field.member)) {
            EXPECT_EQ(*textOf(ship.request, field), *textOf(form, field)) << field.column << '\n' << script;
        }
    }
}

TEST(ReadBack, RandomUnmarkedFormsComeBackByteForByte)
{
    FormMaker maker(20261213);
    for (int i = 0; i < kForms; ++i) {
        const ShipRequest form = maker.unmarkedForm();
        const ScriptTexts texts = write(form);
        const std::string shipEnd = texts.ship.ends_with("\r\n") ? "" : "\r\n";
        const std::string scripts[] = {
            texts.ship,
            texts.regload + "\r\n" + texts.ship,
            texts.ship + shipEnd + texts.regload,
        };
        for (std::size_t s = 0; s < std::size(scripts); ++s) {
            const std::string& script = scripts[s];
            const ScriptRead read = readScript(script);
            const ShipRead* ship = readOneShip(read, script);
            if (!ship)
                return;
            const ScriptTexts again = write(ship->request);
            ASSERT_EQ(again.ship, texts.ship) << script;
            if (s > 0) {
                ASSERT_EQ(again.regload, texts.regload) << script;
            }
            expectToldTexts(*ship, form, script);
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

} // namespace
} // namespace valdrek
