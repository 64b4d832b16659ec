// Reading and setting the column dialogs' shared groups.
#include "editor/ui/HashiraControls.h"

#include <QComboBox>
#include <QRadioButton>

#include "platform/qt/FormBuilder.h"

// Looks the controls up by object name, so each column dialog using this must carry these names.
HashiraGroups FindHashiraGroups(const QObject* form) {
    // Fills the three slots in order; ReadHashiraGroups and ShowHashiraGroups use that order as
    // the value.
    auto radios = [form](QRadioButton*(&out)[3], const char* a, const char* b, const char* c) {
        out[0] = Control<QRadioButton>(form, a);
        out[1] = Control<QRadioButton>(form, b);
        out[2] = Control<QRadioButton>(form, c);
    };
    // Value-initialised, so every pointer starts null before the lookups.
    HashiraGroups g{};
    radios(g.kanamono, "Rkugi", "RVP", "Rkokuji");
    radios(g.desumi, "Rdesumi0", "Rdesumi1", "Rdesumi2");
    radios(g.zaishu, "Rsugi", "Rhinoki", "Rkeyaki");
    radios(g.rekka, "Rzentai", "Rbubun", "Rnashi");
    g.Cxdanmen = Control<QComboBox>(form, "Cxdanmen");
    g.Cydanmen = Control<QComboBox>(form, "Cydanmen");
    return g;
}

HashiraControlsRec ReadHashiraGroups(const HashiraGroups& g) {
    // The fields are built in order; the first is always -1, the rest come from the checked
    // radio's place and the combos' indices.
    return HashiraControlsRec{-1,
                              CheckedRadio(g.kanamono),
                              CheckedRadio(g.desumi),
                              CheckedRadio(g.zaishu),
                              g.Cxdanmen->currentIndex(),
                              g.Cydanmen->currentIndex(),
                              CheckedRadio(g.rekka)};
}

void ShowHashiraGroups(const HashiraGroups& g, const HashiraControlsRec& v) {
    CheckRadio(g.kanamono, v.kanamono);
    CheckRadio(g.desumi, v.desumi);
    CheckRadio(g.zaishu, v.zaishu);
    CheckRadio(g.rekka, v.rekka);
    // An index outside the items leaves a combo showing none.
    g.Cxdanmen->setCurrentIndex(v.danmenX >= 0 && v.danmenX < g.Cxdanmen->count() ? v.danmenX : -1);
    // E.g. danmenY 7 with five rows gives -1, so the Y combo shows none.
    g.Cydanmen->setCurrentIndex(v.danmenY >= 0 && v.danmenY < g.Cydanmen->count() ? v.danmenY : -1);
}
