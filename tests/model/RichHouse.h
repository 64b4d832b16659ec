// A house with something in every part of the data file, for the round trips: one record of every kind on several
// plans and floors, every settings row away from its start value, Japanese texts, changed library rows and grid.
// Every value survives the file's encodings (three decimals at most, texts shorter than their fields).
#pragma once

#include <string>

#include "TestHouse.h"
#include "model/FileFields.h"
#include "model/SettingsRows.h"
#include "platform/Text.h"

namespace rich {

inline std::u16string Japanese(int row, int k) {
    std::u16string s = u"行";
    for (char c : std::to_string(row))
        s += static_cast<char16_t>(c);
    s += u"の文字";
    s += static_cast<char16_t>(u'０' + k % 10);
    s += u"　全角空白";
    return s;
}

// Every field of every settings row gets a value of its own.
inline void FillSettings(Document& doc) {
    for (const SettingRow& row : SETTINGS_ROWS)
        for (int k = 0; k < row.repeat; ++k)
            for (const SettingField& field : row.fields) {
                if (field.format == SettingFormat::End)
                    break;
                if (!field.access)
                    continue;
                FieldRef ref = field.access(doc, k);
                if (ref.i)
                    *ref.i = (row.row * 7 + k * 3) % 97 + 1;
                else if (ref.d && field.format == SettingFormat::Real0)
                    *ref.d = row.row * 10 + k + 1; // "%5.0f": whole numbers
                else if (ref.d)
                    *ref.d = row.row + k + 0.125;
                else if (ref.text) {
                    std::u16string s = Japanese(row.row, k);
                    std::size_t room = static_cast<std::size_t>(field.width) / 2 - 1;
                    if (room > ref.size - 1)
                        room = ref.size - 1;
                    s.resize(s.size() < room ? s.size() : room);
                    for (std::size_t i = 0; i < ref.size; ++i)
                        ref.text[i] = i < s.size() ? s[i] : u'\0';
                }
            }
    // Values the reader sets or checks, kept to what it gives back.
    Overview& o = doc.overview;
    doc.editor.curPlan = 1;
    o.shindanHouSub = 0;
    o.setsugouRefine = 1;
    o.yousoNashiZero = 0;
    o.jiban = 2;
    o.jibanNanjaku = 1;
    doc.model.kaisuu[0] = 2;
    doc.model.kaisuu[1] = 0;
    doc.model.kaisuu[2] = 1;
}

inline void FillLibraryAndGrid(Model& m) {
    m.tsuchiYouso[5].tairyoku = 4.125;
    m.tsuchiYouso[5].gousei = 812.5;
    m.tsuchiYouso[5].kabeBairitsu = 1.5;
    CopyText(m.tsuchiYouso[5].meishou, u"荒壁パネル厚さ９ｃｍ以上");
    CopyText(m.sujiYouso[12].kigou, u"Ｓ９");
    m.sujiYouso[12].tairyoku = 3.2;
    m.sujiYouso[12].shindanSenyou = 1;
    CopyText(m.menzaiYouso[43].kigou, u"面4");
    m.menzaiYouso[43].tairyoku = 5.875;
    m.menzaiYouso[43].gousei = 1100.0;
    m.menzaiYouso[43].kabeBairitsu = 2.5;
    m.menzaiYouso[43].shindanSenyou = 1;
    m.menzaiYouso[43].hyouji = 3;
    CopyText(m.menzaiYouso[43].meishou, u"構造用パネル（ＯＳＢ）");
    m.module = 1.0;
    for (int i = 0; i < GRID_LINES; ++i) {
        m.toorishinX[i] = i * 0.455;
        m.toorishinY[i] = i * 0.91 - 3.5;
        m.toorishinXKind[i] = i % 3;
        m.toorishinYKind[i] = (i + 1) % 3;
    }
}

// One record of every kind on (plan, floor) = (p, f), its values made from seed.
inline void AddElements(Model& m, int p, int f, int seed) {
    const int g = 10 + seed; // a grid index
    HashiraRec h{};
    h.yobi = seed, h.x = g, h.y = g + 1, h.shurui = 2, h.kanamono = 1, h.desumi = 2, h.zaishu = 1;
    h.danmenX = 2, h.danmenY = 3, h.rekka = 1;
    Add(m, p, f, h);

    KabeRec k{};
    k.yobi = seed, k.x1 = g, k.y1 = g, k.x2 = g + 3, k.y2 = g, k.shurui = 1, k.tairyokunashi = 1, k.ishou = 7;
    k.sodeHidari = 0.455, k.sodeMigi = -1.25, k.naigai = 1, k.sayuu = 1, k.suji = 4, k.tanbu = 2, k.tasuki = 1;
    k.tsuchi = 3, k.menzai1 = 14, k.menzai2 = 43, k.luDoubuchi = 1, k.rdDoubuchi = 1;
    k.takasa = 2.73, k.sujiTakasa = 2.5, k.tsuchiTakasa = 1.8, k.luTakasa = 0.6, k.rdTakasa = 0.45, k.rekka = 1;
    k.omosa = 2, k.omosaValue = 1234.5 + seed;
    Add(m, p, f, k);

    HariRec hr{};
    hr.yobi = seed, hr.x1 = g, hr.y1 = g, hr.x2 = g, hr.y2 = g + 4, hr.zokusei1 = 5, hr.zokusei2 = -6;
    hr.suuchi1 = 12.345, hr.suuchi2 = -0.5;
    Add(m, p, f, hr);

    YagiriRec y{};
    y.yobi = seed, y.x1 = g, y.y1 = g + 2, y.x2 = g + 6, y.y2 = g + 2, y.omosa = 0, y.katachi = 2;
    y.omosaValue = 640.25, y.koubai = 0.45, y.takasa = 1.35;
    Add(m, p, f, y);

    YukaRectRec r{};
    r.yobi = seed, r.x1 = g, r.y1 = g, r.x2 = g + 8, r.y2 = g + 6, r.shiyou = 3, r.gaishu = 1, r.kaju = 1300.0;
    r.omosa = 0, r.omosaValue = 980.5, r.koubai = 0.4, r.tsuika = 12.5;
    Add(m, p, f, r);

    YukaTriRec t{};
    t.yobi = seed, t.x1 = g, t.y1 = g, t.x2 = g + 4, t.y2 = g, t.x3 = g, t.y3 = g + 4, t.shiyou = 4, t.gaishu = 0;
    t.kaju = 600.0, t.omosa = 1, t.omosaValue = 0.0, t.koubai = 0.3, t.tsuika = 250.125;
    Add(m, p, f, t);

    YukashiyouRectRec sr{};
    sr.yobi = seed, sr.x1 = g, sr.y1 = g, sr.x2 = g + 2, sr.y2 = g + 2, sr.shiyouHiuchi = 3 * 32 + 17;
    Add(m, p, f, sr);

    YukashiyouTriRec st{};
    st.yobi = seed, st.x1 = g, st.y1 = g, st.x2 = g + 2, st.y2 = g, st.x3 = g + 2, st.y3 = g + 2;
    st.shiyouHiuchi = 14 * 32 + 21;
    Add(m, p, f, st);

    MojiRec mo{};
    mo.yobi = seed, mo.x1 = g, mo.y1 = g, mo.x2 = g + 1, mo.y2 = g + 1;
    CopyText(mo.name, u"和室 6帖（南）");
    Add(m, p, f, mo);

    KisoRec ki{};
    ki.yobi = seed, ki.x1 = g, ki.y1 = g, ki.x2 = g + 5, ki.y2 = g, ki.shurui = 2;
    Add(m, p, f, ki);

    SenRec se{};
    se.yobi = seed, se.x1 = g, se.y1 = g, se.x2 = 199, se.y2 = 0;
    se.ox1 = 0.125, se.oy1 = -0.25, se.ox2 = 12.5, se.oy2 = -99.999, se.shurui = 6, se.color = 0x00FF8040;
    Add(m, p, f, se);

    SenbunRec sb{};
    sb.x1 = g, sb.y1 = g, sb.x2 = 0, sb.y2 = 199, sb.zokusei = -3;
    Add(m, p, f, sb);
}

// The whole house: elements on plans 0..2 and floors 0..2, two on one floor.
inline std::unique_ptr<Document> House(MainWindowPort& port) {
    auto doc = StartedDocument(port);
    FillLibraryAndGrid(doc->model);
    FillSettings(*doc);
    AddElements(doc->model, 0, 0, 1);
    AddElements(doc->model, 0, 0, 2);
    AddElements(doc->model, 0, 2, 3);
    AddElements(doc->model, 1, 1, 4);
    AddElements(doc->model, 2, 0, 5);
    AddElements(doc->model, 2, 2, 6);
    return doc;
}

} // namespace rich
