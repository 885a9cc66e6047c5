// The search for a font that fits a character cell. It only decides what to try; making and measuring
// fonts is left to the caller.
#pragma once

namespace wyn {

struct FontMeasures {
    int height = 0;
    int average_width = 0;
    int maximum_width = 0;
    bool variable_pitch = false;
    int sample_width = 0;
};

enum class TrialFace { own, fixed_fallback, proportional_fallback };

// Holds one font at a time, beginning with the one that is to be fitted.
class FontTrials {
public:
    virtual FontMeasures measure() = 0;
    virtual void replace(TrialFace face, int height, int width) = 0;

protected:
    ~FontTrials() = default;
};

struct FontCell {
    int width = 0;
    int height = 0;
    bool stock = false;           // a stock font cannot be asked for in another size
    bool keep_face = false;       // the fallback faces may lack the font's character set
    bool one_pixel_wider = false; // than the cell, is where the search begins
    int sample_length = 0;        // above 0: the sample text must fit, not the average character
};

// Both leave the chosen font in the trials, and answer whether the first one was of fixed pitch.

// Shrinks the font; when that was needed, a fallback face that fills the cell better takes its place.
bool fit_font_to_cell(FontTrials& trials, const FontCell& cell);
// A font that does not fit gives way to the tallest fallback font that does.
bool shrink_font_to_cell(FontTrials& trials, const FontCell& cell);

// The character extra word holds whole pixels in its thousands. What is left is a fraction code f: one
// more pixel falls on every f / 10-th character.
inline constexpr int character_extra_unit = 1000;
// The word that spreads `spare` pixels over a sample of that length.
int character_extra_for(int spare, int sample_length, bool with_fraction);

} // namespace wyn
