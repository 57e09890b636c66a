#include "app/page_address.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "case_table.h"

namespace show {

namespace {

// What the show makes of the page's address: captions, kiosk and first slide as asked, and how
// many lines it wrote to the console.
std::string outcome(const std::string& query) {
    ShowOptions options;
    std::ostringstream notes;
    readPageAddress(query, options, notes);
    const std::string text = notes.str();
    std::string got = options.captions ? "captions" : "no captions";
    if (options.kioskIdleSeconds) got += ", kiosk " + std::to_string(*options.kioskIdleSeconds);
    if (options.firstSlide) got += ", slide " + std::to_string(*options.firstSlide);
    if (!options.resume) got += ", no resume";
    return got + ", notes " + std::to_string(std::count(text.begin(), text.end(), '\n'));
}

// Only the page's own parameters act; tags of every other name, however odd, go unnoticed, and an
// own parameter with a value it cannot use is named on one line and changes nothing.
TEST(PageAddress, OwnParametersActAndEveryOtherOneIsIgnoredSilently) {
    const struct {
        const char* query;
        std::string expected;
    } rows[] = {
        {"", "no captions, notes 0"},
        {"?", "no captions, notes 0"},
        {"?captions", "captions, notes 0"},
        {"captions", "captions, notes 0"},
        {"?captions=1", "captions, notes 0"},
        {"?captions=on&captions=off", "no captions, notes 0"},
        {"?kiosk", "no captions, kiosk 300, notes 0"},
        {"?kiosk=120", "no captions, kiosk 120, notes 0"},
        {"?slide=1", "no captions, slide 1, notes 0"},
        {"?slide=23&captions", "captions, slide 23, notes 0"},
        {"?%63aptions&sl%69de=%31", "captions, slide 1, notes 0"},
        {"?resume=0", "no captions, no resume, notes 0"},
        {"?resume=off&resume", "no captions, notes 0"},
        // What advertising and social sites add, and what a viewer may type.
        {"?gclid=Cj0KCQiA&fbclid=IwAR2x&utm_source=mail&utm_medium=email&utm_campaign=q4",
         "no captions, notes 0"},
        {"?help&--help&export=show.mp4&actual-size&x=%ZZ&&=&==", "no captions, notes 0"},
        {"?utm_source=ad&captions&gclid=1&slide=2", "captions, slide 2, notes 0"},
        {"?Captions&SLIDE=3&captions%00=1", "no captions, notes 0"},
        // Own parameters whose values cannot be used.
        {"?captions=maybe", "no captions, notes 1"},
        {"?resume=never", "no captions, notes 1"},
        {"?kiosk=0", "no captions, notes 1"},
        {"?kiosk=86401", "no captions, notes 1"},
        {"?kiosk=-5&captions", "captions, notes 1"},
        {"?slide", "no captions, notes 1"},
        {"?slide=", "no captions, notes 1"},
        {"?slide=24", "no captions, notes 1"},
        {"?slide=1.5", "no captions, notes 1"},
        {"?slide=%2D1", "no captions, notes 1"},
        {"?slide=99999999999999999999", "no captions, notes 1"},
        {"?slide=abc&kiosk=x&captions=2", "no captions, notes 3"},
    };
    checkTable(
        rows, [](const auto& row) { return row.query; },
        [](const auto& row) { return outcome(row.query); });
}

// The hash names the slide the page showed last: it wins over the query's slide, anything else in
// it is the page's own business, and a slide it cannot open is named on one line.
TEST(PageAddress, TheHashOpensItsSlideOverTheQuerys) {
    const struct {
        const char* query;
        const char* hash;
        std::string expected;
    } rows[] = {
        {"", "", "no captions, notes 0"},
        {"", "#slide=5", "no captions, slide 5, notes 0"},
        {"", "slide=0", "no captions, slide 0, notes 0"},
        {"?slide=4&captions", "#slide=7", "captions, slide 7, notes 0"},
        {"?slide=4", "#top", "no captions, slide 4, notes 0"},
        {"", "#captions&kiosk&slide=2", "no captions, slide 2, notes 0"},
        {"?slide=4", "#slide=24", "no captions, slide 4, notes 1"},
        {"", "#slide=x&slide=", "no captions, notes 2"},
    };
    checkTable(
        rows, [](const auto& row) { return std::string(row.query) + row.hash; },
        [](const auto& row) {
            ShowOptions options;
            std::ostringstream notes;
            readPageAddress(row.query, options, notes);
            readPageHash(row.hash, options, notes);
            const std::string text = notes.str();
            std::string got = options.captions ? "captions" : "no captions";
            if (options.firstSlide) got += ", slide " + std::to_string(*options.firstSlide);
            return got + ", notes " + std::to_string(std::count(text.begin(), text.end(), '\n'));
        });
    // What the page writes back opens the same slide; the start screen and the closing slide
    // leave no hash.
    for (int slide = -1; slide <= 24; ++slide) {
        ShowOptions options;
        std::ostringstream notes;
        readPageHash(slideHash(slide), options, notes);
        EXPECT_EQ(options.firstSlide.value_or(-1), slide >= 0 && slide < 24 ? slide : -1) << slide;
        EXPECT_EQ("", notes.str()) << slide;
    }
}

// The console line names the parameter and its value so that they cannot act on the console
// (control characters escaped), and says what the parameter wants.
TEST(PageAddress, AValueThatCannotBeUsedIsNamedEscaped) {
    ShowOptions options;
    std::ostringstream notes;
    readPageAddress("?slide=%1b[2J", options, notes);
    EXPECT_EQ(
        "presentation: ignored the address's \"slide=\\x1b[2J\": slide wants a slide number from 0 "
        "to 23\n",
        notes.str());
}

}  // namespace

}  // namespace show
