/*
 * Cuts a font down to the characters that a recipe asks for, and checks the content's texts
 * against the default font. Without the recipe file there is neither a job nor a check. The job
 * opens the font with HarfBuzz, picks the face whose family matches, gathers the code point ranges
 * into a subset request and emits the result. The check decodes the YAML and JSON files and throws
 * their mistakes together at the end.
 */
#include "bake/font/FontBaker.h"

#include <charconv>
#include <memory>

#include <fmt/format.h>
#include <hb-ot.h>
#include <hb-subset.h>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace Bake {
namespace {

const std::string kRecipeFile = "font.yaml";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// `length` tells HarfBuzz the size of the buffer, closing zero included, so a family name of more
// than 255 bytes comes back cut short.
std::string FamilyOf(hb_face_t* face) {
    std::array<char, 256> name{};
    unsigned length = name.size();
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_FONT_FAMILY, HB_LANGUAGE_INVALID, &length, name.data());
    return name.data();
}

Owned<hb_face_t> OpenFace(const Value& file, const Value& family) {
    const Owned<hb_blob_t> collection(hb_blob_create_from_file_or_fail(file.AsText().c_str()), hb_blob_destroy);
    if (!collection) {
        file.Fail(fmt::format("cannot read the font {}", file.AsText()));
    }
    // A font collection holds several faces, a plain font file just one. A face keeps its own
    // reference to the blob, so it may outlive `collection`.
    for (unsigned index = 0; index < hb_face_count(collection.get()); ++index) {
        Owned<hb_face_t> face(hb_face_create(collection.get(), index), hb_face_destroy);
        if (FamilyOf(face.get()) == family.AsText()) {
            return face;
        }
    }
    family.Fail(fmt::format("there is no family '{}' in {}", family.AsText(), file.AsText()));
}

/// "4E00-9FFF"
void AddRange(const Value& range, hb_set_t* characters) {
    const std::string& text = range.AsText();
    const char* end = text.data() + text.size();
    hb_codepoint_t first = 0;
    hb_codepoint_t last = 0;
    // For 4E00-9FFF the first parse stops at the dash, and the second has to reach the end of the
    // text. For 4E00 alone the first stops at the string's closing zero, which is not a dash and
    // fails. Equal ends make a range of one character.
    const char* dash = std::from_chars(text.data(), end, first, 16).ptr;
    if (*dash != '-' || std::from_chars(dash + 1, end, last, 16).ptr != end || last < first) {
        range.Fail("expected a range of hexadecimal code points, such as 4E00-9FFF");
    }
    hb_set_add_range(characters, first, last);
}

void BakeFont(Workbench& bench, const std::string& file) {
    const Value& recipe = bench.ReadYaml(file);
    recipe.AllowOnly({"file", "family", "ranges"});
    const Owned<hb_face_t> face = OpenFace(recipe.At("file"), recipe.At("family"));

    const Owned<hb_subset_input_t> wish(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    for (const Value& range : recipe.At("ranges").AsList()) {
        AddRange(range, hb_subset_input_unicode_set(wish.get()));
    }
    // The game neither shapes nor hints. The box for a missing character stays, and so do the licence notices.
    hb_set_clear(hb_subset_input_set(wish.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG));
    hb_set_add(hb_subset_input_set(wish.get(), HB_SUBSET_SETS_NAME_ID), HB_OT_NAME_ID_LICENSE);
    hb_subset_input_set_flags(wish.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);

    const Owned<hb_face_t> subset(hb_subset_or_fail(face.get(), wish.get()), hb_face_destroy);
    if (!subset) {
        recipe.Fail("the font cannot be cut down to these ranges");
    }
    // HarfBuzz hands out a new reference here, so the blob needs an owner besides that of the
    // subset.
    const Owned<hb_blob_t> blob(hb_face_reference_blob(subset.get()), hb_blob_destroy);
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &length);
    bench.Emit({.path = "Fonts/Default", .extension = ".otf", .bytes = {bytes, length}, .source = Location(file)});
}

void FindMissingCharacter(const Engine::Font& font, const std::string& file, const std::string& text,
                          std::vector<ContentError>& mistakes) {
    constexpr char32_t kFirstBeyondAscii = 0x80;
    int line = 1;
    for (const char32_t character : Engine::Utf8::Decode(text)) {
        // A line break raises the count for the characters after it; being ASCII, it is never
        // reported itself.
        line += character == U'\n' ? 1 : 0;
        if (character >= kFirstBeyondAscii && !font.Has(character)) {
            mistakes.emplace_back(Location(file, line),
                                  fmt::format("the font lacks '{}' (U+{:04X}); see {}",
                                              Engine::Utf8::Encode({&character, 1}), uint32_t{character}, kRecipeFile));
            // Only the first missing character of a file is reported.
            return;
        }
    }
}

}  // namespace

std::vector<Job> FontBaker::Plan(const ContentFolder& content) {
    return content.Exists(kRecipeFile) ? JobPerFile({kRecipeFile}, BakeFont) : std::vector<Job>{};
}

void FontBaker::Check(const ContentFolder& content, const Catalogue& /*catalogue*/) {
    if (!content.Exists(kRecipeFile)) {
        return;
    }
    const Engine::Ref<Engine::Font> font = Engine::Font::Default();
    std::vector<ContentError> mistakes;
    for (const std::string_view suffix : {".yaml", ".json"}) {
        for (const std::string& file : content.List("", suffix)) {
            FindMissingCharacter(*font, file, content.ReadText(file), mistakes);
        }
    }
    ContentError::ThrowIfAny(mistakes);
}

}  // namespace Bake
