/*
 * Checks pasteShip, which turns clipboard text into the form to enter or refuses it with a note,
 * and describePaste, which words that outcome for the author. Each PasteCase builds its starting
 * form and its wanted form by applying a function to a default ShipRequest, so a case states only
 * what differs from the form as it opens. The parameterised test compares the whole wanted form,
 * except the enabled states, and each part of the note. The last test checks the message built
 * from each kind of outcome.
 */
#include "ship_paste.h"
#include "tug_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace valdrek {
namespace {

using R = ShipRequest;

// One clipboard and its outcome. A null wanted means the paste must be refused, and a note may
// come with a pasted form as well as with a refusal.
struct PasteCase {
    const char* name;
    std::function<void(R&)> current; // the form before the paste, from its defaults
    std::string clipboard;
    std::function<void(R&)> wanted; // from the defaults; none: refused
    std::optional<PasteNote> note;
};

// Lets gtest name each case by its name instead of dumping the struct's bytes.
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

// Leaves the form exactly as it opens.
const auto kAsOpened = [](R&) {};
// An order and target typed in while an order is inserted, for the cases that check what a pasted
// text without an ORDER line keeps.
const auto kAnOrderToDrift = [](R& r) {
    r.insertOrder = true;
    r.order = "Drift";
    r.targetName = "Base9";
};
const auto kIndieTextures = [](R& r) { r.indieTextures = true; };

using test::toTug;

// The form that both patcom texts give: the indie textures box comes from the LOADMAP lines and
// the order from the ORDER and NAVTARGET lines.
void toPatcomApproachingABase(R& r)
{
    r.shipType = "patcom";
    r.allegiance = "Alliance";
    r.indieTextures = true;
    r.insertOrder = true;
    r.order = "Approach target";
    r.targetName = "Base1";
}

const char* const kTugShip = "CREATE_SHIP  Tug1,TugMd,\"Wavy Tug\",TUG,INDIE,1000,-2000,350,90,0,45\r\n"
                             "#INCLUDE     puffin.shp\r\n"
                             "\r\n";
// Ends without a line break, so the cases add "\r\n" wherever they join it to the ship text.
const char* const kPatcomRegload
    = "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\PCT_Skul.pix\"\r\n"
      "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\PCB_Skul.pix\"\r\n"
      "REGLOAD  IPatcomMd,\"\\psg\\resource\\shapes\\patcomI_rto.lwo\",LWO2BRM";
// The script's order word maps back to the list entry "Approach target", and NAVTARGET gives the
// target name.
const char* const kPatcomShip
    = "CREATE_SHIP  Dreadnt,IPatcomMd,\"Dreadnaught CNV-301\",PATCOM,ALLIANCE,000,000,000,0,0,0\r\n"
      "#INCLUDE     patcom.shp\r\n"
      "\r\n"
      "ORDER  1,0,LASTSHIP,\"Aproach\",0,0,50,50,0\r\n"
      "NAVTARGET  LASTSHIP,Base1";

const PasteCase kCases[] = {
    {"a ship text alone", kAsOpened, kTugShip, toTug, std::nullopt},
    {"both texts, the regload first", kAsOpened, std::string(kPatcomRegload) + "\r\n" + kPatcomShip,
        toPatcomApproachingABase, std::nullopt},
    {"both texts, the ship first", kAsOpened, std::string(kPatcomShip) + "\r\n" + kPatcomRegload,
        toPatcomApproachingABase, std::nullopt},
    {"both texts with LF line breaks", kAsOpened,
        "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\PCT_Skul.pix\"\n"
        "LOADMAP  \"INDEX_BOT\",\"\\psg\\resource\\art\\textures\\indieships\\PCB_Skul.pix\"\n"
        "REGLOAD  IPatcomMd,\"\\psg\\resource\\shapes\\patcomI_rto.lwo\",LWO2BRM\n"
        "CREATE_SHIP  Dreadnt,IPatcomMd,\"Dreadnaught CNV-301\",PATCOM,ALLIANCE,000,000,000,0,0,0\n"
        "#INCLUDE     patcom.shp\n"
        "\n"
        "ORDER  1,0,LASTSHIP,\"Aproach\",0,0,50,50,0\n"
        "NAVTARGET  LASTSHIP,Base1\n",
        toPatcomApproachingABase, std::nullopt},
    {"a tug's textures, untold without its regload, stay ticked", kIndieTextures, kTugShip,
        [](R& r) {
            // The ship text says nothing of textures without its regload, so the tick from the
            // current form stays.
            toTug(r);
            r.indieTextures = true;
        },
        std::nullopt},
    {"an order, untold while none is inserted, keeps its text and target", kAnOrderToDrift, kTugShip,
        [](R& r) {
            // With no ORDER line in the text, the order and target come from the current form.
            toTug(r);
            r.order = "Drift";
            r.targetName = "Base9";
        },
        std::nullopt},
    {"a line of no ship after the ship is left out, and said", kAsOpened, std::string(kTugShip) + "END_MISSION\r\n",
        toTug, PasteNote{4, "END_MISSION", "The line belongs to no ship Valdrek writes."}},
    {"option lines out of order: pasted, and said", kAsOpened,
        "CREATE_SHIP  Tug1,TugMd,\"Wavy Tug\",TUG,INDIE,1000,-2000,350,90,0,45\r\n"
        "#INCLUDE     puffin.shp\r\n"
        "VENT   LASTSHIP,14,2,0,0,0\r\n"
        "ANNOUNCE   LASTSHIP\r\n"
        "\r\n",
        [](R& r) {
            // Both option lines are still applied; only their order draws the note, on ANNOUNCE,
            // the first line found out of place.
            toTug(r);
            r.jumpIn = true;
            r.venting = true;
        },
        PasteNote{4, "ANNOUNCE   LASTSHIP",
            "The option lines are not in Valdrek's order: writing the ship again puts them in it."}},
    {"an empty clipboard", kAsOpened, "", nullptr, PasteNote{0, "", "The clipboard holds no ship text."}},
    {"only empty lines", kAsOpened, "\r\n\n\r\n", nullptr, PasteNote{0, "", "The clipboard holds no ship text."}},
    {"text of no ship names its first line that holds something", kAsOpened, "\r\nDear author,\r\nhello\r\n", nullptr,
        PasteNote{2, "Dear author,", "The line belongs to no ship Valdrek writes."}},
    {"a regload text alone", kAsOpened, kPatcomRegload, nullptr,
        PasteNote{1, "LOADMAP  \"INDEX_TOP\",\"\\psg\\resource\\art\\textures\\indieships\\PCT_Skul.pix\"",
            "The line belongs to no ship Valdrek writes."}},
    {"two ships name the second one's first line", kAnOrderToDrift, std::string(kTugShip) + kPatcomShip, nullptr,
        PasteNote{4, "CREATE_SHIP  Dreadnt,IPatcomMd,\"Dreadnaught CNV-301\",PATCOM,ALLIANCE,000,000,000,0,0,0",
            "A second ship starts here: the form holds one ship at a time."}},
    {"a ship that cannot be read names its first error", kAsOpened,
        "CREATE_SHIP  Tug1,TugMd,\"Wavy Tug\",TUG,INDIE,1000,-2000,350,90,0,45\n\n", nullptr,
        PasteNote{2, "", "The #INCLUDE line is missing, which Valdrek leaves out only for a hulk."}},
    {"text that is not text says what the author can do", kAsOpened, std::string("C\0R\0E\0A\0T\0E\0\r\0\n\0", 16),
        nullptr,
        PasteNote{1, std::string("C\0R\0E\0A\0T\0E\0", 12),
            "The line is not text (a UTF-16 script copied byte by byte holds NUL characters): open the script in an "
            "editor that reads its encoding, and copy the ship text from there."}},
    {"a long line is cut short on a character boundary", kAsOpened, std::string(119, 'x') + "\xC3\xA9yyyy", nullptr,
        PasteNote{1, std::string(119, 'x') + "\xE2\x80\xA6", "The line belongs to no ship Valdrek writes."}},
};

// Runs GivesTheFormToEnterOrRefuses once for each entry of kCases.
class Pasting : public testing::TestWithParam<PasteCase> { };

// A form is compared only when both sides have one, and a note only when both have one; the
// ASSERTs stop the case before either dereference could touch an empty optional.
TEST_P(Pasting, GivesTheFormToEnterOrRefuses)
{
    const PasteCase& c = GetParam();
    R current;
    c.current(current);
    const ShipPaste paste = pasteShip(current, c.clipboard);

    // A refused paste is shown by an empty wanted, so this checks accept against refuse before
    // anything is compared.
    ASSERT_EQ(paste.wanted.has_value(), c.wanted != nullptr);
    if (c.wanted) {
        R expected;
        c.wanted(expected);
        // Enabled states are the rules' to set, not the paste's.
        expected.indieTexturesEnabled = paste.wanted->indieTexturesEnabled;
        expected.hulkEnabled = paste.wanted->hulkEnabled;
        // Compared with == rather than EXPECT_EQ, so a failure reports only that the forms differ.
        EXPECT_TRUE(*paste.wanted == expected);
    }
    ASSERT_EQ(paste.note.has_value(), c.note.has_value());
    // The line number, the text and the reason are compared apart, so a failure shows which of
    // them differs.
    if (c.note) {
        EXPECT_EQ(paste.note->line, c.note->line);
        EXPECT_EQ(paste.note->lineText, c.note->lineText);
        EXPECT_EQ(paste.note->reason, c.note->reason);
    }
}

// Each case of kCases becomes one test named after its index under Clipboards.
INSTANTIATE_TEST_SUITE_P(Clipboards, Pasting, testing::ValuesIn(kCases));

TEST(DescribingAPaste, SaysWhatWasPastedAndWhy)
{
    const std::pair<ShipPaste, std::string> cases[] = {
        {{R{}, std::nullopt}, ""},
        {{std::nullopt, PasteNote{0, "", "The clipboard holds no ship text."}},
            "Nothing was pasted. The clipboard holds no ship text."},
        {{std::nullopt, PasteNote{2, "hello", "The line belongs to no ship Valdrek writes."}},
            "Nothing was pasted: line 2 could not be read.\n\nhello\n\nThe line belongs to no ship Valdrek writes."},
        {{std::nullopt, PasteNote{7, "", "The #INCLUDE line is missing."}},
            "Nothing was pasted: line 7 could not be read.\n\nThe #INCLUDE line is missing."},
        {{R{}, PasteNote{4, "END", "The line belongs to no ship Valdrek writes."}},
            "The ship was pasted, but line 4 does not come back as it was.\n\nEND\n\n"
            "The line belongs to no ship Valdrek writes."},
    };
    // Each pair holds a paste and the exact message describePaste must give for it.
    for (const auto& [paste, text] : cases)
        EXPECT_EQ(describePaste(paste), text);
}

} // namespace
} // namespace valdrek
