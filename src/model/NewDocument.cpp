// The program-start state of a document.
#include "model/NewDocument.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "model/Library.h"

// Default-initialisation writes the members that have initialisers and leaves every other table as the fresh pages
// hold it, zero-filled, where value-initialisation would touch all of them to write the same zeros.
static_assert(std::is_trivially_default_constructible_v<StrengthResults>);
static_assert(std::is_trivially_default_constructible_v<EvalResults>);

std::unique_ptr<Document> NewDocument() {
    std::unique_ptr<Document> doc(new Document);
    SetLibraryDefaults(doc->model);
    return doc;
}

namespace {

// Model is plain data: copied as bytes, with the undo slots of each element table left out.
void CopyModelButUndoRecords(Model& to, const Model& from) {
    static_assert(std::is_trivially_copyable_v<Model>);
    struct Range {
        std::size_t begin, end;
    };
    std::array<Range, 12> undo{};
    std::size_t kinds = 0;
    const auto* base = reinterpret_cast<const unsigned char*>(&from);
    ForEachKind(from, [&](auto k) {
        const auto* first = reinterpret_cast<const unsigned char*>(&k.table[PLAN_COUNT]);
        const std::size_t begin = static_cast<std::size_t>(first - base);
        undo.at(kinds++) = {begin, begin + sizeof k.table[0] * (PLAN_SLOTS - PLAN_COUNT)};
    });
    std::sort(undo.begin(), undo.begin() + kinds, [](Range a, Range b) { return a.begin < b.begin; });
    auto* out = reinterpret_cast<unsigned char*>(&to);
    std::size_t at = 0;
    for (std::size_t i = 0; i < kinds; ++i) {
        std::memcpy(out + at, base + at, undo[i].begin - at);
        at = undo[i].end;
    }
    std::memcpy(out + at, base + at, sizeof(Model) - at);
}

} // namespace

void CopyForLoad(FileState& to, const FileState& from) {
    // Naming every member here makes a member added to FileState a compile error until it is copied too.
    auto& [model, overview, editor, pages, libraryEdit] = to;
    CopyModelButUndoRecords(model, from.model);
    overview = from.overview;
    editor = from.editor;
    pages = from.pages;
    libraryEdit = from.libraryEdit;
}
