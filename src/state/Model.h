// The drawn house: element tables of twelve kinds for 18 data slots (the three plans and the undo ring) by three
// floors, the one grid, the plan-level values, the live element library and the undo ring's position.
#pragma once

#include <cstddef>
#include <type_traits>

#include "state/Kinds.h"
#include "state/Library.h"

constexpr int PLAN_SLOTS = 18; // 0..2 the plans, 3..17 the undo ring
constexpr int PLAN_COUNT = 3;  // 現況, 改修案１, 改修案２
constexpr int MAX_FLOORS = 3;
constexpr int GRID_LINES = 200;
constexpr int UNDO_DEPTH = 15;
constexpr int UNDO_STEPS = 13;

constexpr int MAX_HASHIRA = 300;
constexpr int MAX_KABE = 300;
constexpr int MAX_HARI = 300;
constexpr int MAX_YAGIRI = 300;
constexpr int MAX_YUKA_RECT = 50;
constexpr int MAX_YUKA_TRI = 50;
constexpr int MAX_YUKASHIYOU_RECT = 50;
constexpr int MAX_YUKASHIYOU_TRI = 50;
constexpr int MAX_MOJI = 300;
constexpr int MAX_KISO = 200;
constexpr int MAX_SEN = 200;
constexpr int MAX_SENBUN = 100;

constexpr int MOJI_NAME_LEN = 128;
constexpr int TOORISHIN_NAME_LEN = 12;

enum PlanKind { GENKYOU = 0, KAISHU1 = 1, KAISHU2 = 2 };

// Column 柱 at one grid node.
struct HashiraRec {
    int yobi;
    int x, y;
    int shurui;   // HashiraKind
    int kanamono; // 0 "<３kN", 1 "≧３kN", 2 告示
    int desumi;   // 0 自動, 1 出隅柱, 2 一般柱
    int zaishu;   // 0 スギ, 1 ヒノキ, 2 ケヤキ
    int danmenX;  // 0..5 of "＜120mm" .. "≧240mm"
    int danmenY;  // 0 = same as X, k = entry k - 1
    int rekka;    // RekkaKind
};

// Wall 壁 between two grid nodes.
struct KabeRec {
    int yobi;
    int x1, y1, x2, y2;
    int shurui;        // KabeKind
    int tairyokunashi; // 1 = 耐力無
    int ishou;         // drawing of the opening 建具, 0..11
    double sodeHidari, sodeMigi;
    int naigai;
    int sayuu;
    int suji;  // position in the wall dialogs' brace list, 0..10
    int tanbu; // brace end joint: 0 くぎ打, 1 "1.5", 2 "2.0", 3 規定
    int tasuki;
    int tsuchi;           // row of tsuchiYouso
    int menzai1, menzai2; // rows of menzaiYouso
    int luDoubuchi, rdDoubuchi;
    double takasa; // 0 = the storey height
    double sujiTakasa, tsuchiTakasa, luTakasa, rdTakasa;
    int rekka; // RekkaKind
    int omosa; // KabeOmosaKind
    double omosaValue;
};

// 梁等: no editor; the records only travel with the file.
struct HariRec {
    int yobi;
    int x1, y1, x2, y2;
    int zokusei1, zokusei2, zokusei3;
    double suuchi1, suuchi2;
};

// Gable wall 矢切.
struct YagiriRec {
    int yobi;
    int x1, y1, x2, y2;
    int omosa;   // OmosaKind; gables use 0..2
    int katachi; // YagiriKind
    double omosaValue;
    double koubai;
    double takasa;
};

// Roof or floor region given by two diagonal corners.
struct YukaRectRec {
    int yobi;
    int x1, y1, x2, y2;
    int shiyou; // YukaKind
    int gaishu; // 1 = not enclosed by outer walls
    double kaju;
    int omosa; // the region dialogs' weight: 0 軽い, 1 重い, 2 非常に重い, 3 個別; the kind carries the weight
    double omosaValue;
    double koubai;
    double tsuika;
};

// Roof or floor region given by three corners.
struct YukaTriRec {
    int yobi;
    int x1, y1, x2, y2, x3, y3;
    int shiyou;
    int gaishu;
    double kaju;
    int omosa; // as YukaRectRec
    double omosaValue;
    double koubai;
    double tsuika;
};

// Floor rigidity region: shiyouHiuchi = 火打 row × 32 + 床仕様 row.
struct YukashiyouRectRec {
    int yobi;
    int x1, y1, x2, y2;
    int shiyouHiuchi;
};

struct YukashiyouTriRec {
    int yobi;
    int x1, y1, x2, y2, x3, y3;
    int shiyouHiuchi;
};

// Text on the plan; a leading '@' writes it vertically, a leading '*' makes it an orientation mark.
struct MojiRec {
    int yobi;
    int x1, y1, x2, y2;
    char16_t name[MOJI_NAME_LEN];
};

// Foundation segment 基礎.
struct KisoRec {
    int yobi;
    int x1, y1, x2, y2;
    int shurui; // KisoKind
};

// Free line 自由線.
struct SenRec {
    int yobi;
    int x1, y1, x2, y2;
    double ox1, oy1, ox2, oy2; // end offsets from their grid nodes, m
    int shurui;                // SenKind
    int color;                 // 0x00BBGGRR
};

// Element kind 12: no editor, no yobi.
struct SenbunRec {
    int x1, y1, x2, y2;
    int zokusei;
};

// A change that the undo ring takes as one step although it reaches past the current plan's elements: the grid
// lines, with the elements of every plan on them, or another plan and the plan-level values (a plan copy). The ring
// keeps the step to do it again; the elements of the current plan come back from its own snapshots.
enum SharedStepKind : int {
    STEP_ELEMENTS = 0, // only the current plan's elements changed: the snapshot is the whole step
    STEP_INSERT_LINE,  // a line of kind lineKind inserted at x (or y) at the coordinate value
    STEP_RESPACE,      // the interval before line x (or y) given the width value
    STEP_DELETE_LINES, // line x, then line y deleted (GRID_LINES for none)
    STEP_LINE_KINDS,   // the kinds of line x and line y stepped on (GRID_LINES for none)
    STEP_MODULE,       // the module set to value, the intervals re-spaced by spacing
    STEP_ROTATE,       // the building turned by 90° counter-clockwise
    STEP_PLAN_COPY,    // CopySlotData(src, dst, mode, floorMask)
};

// No member initialisers: the ring's fifteen records stay in the zero-filled pages of a new document.
struct SharedStepRec {
    int kind;     // SharedStepKind
    int x, y;     // the X and Y line of a grid step, GRID_LINES for none
    int lineKind; // ToorishinKind
    double value; // m
    int spacing;  // ModuleSpacing
    int src, dst, mode, floorMask;
};

// What a shared step may overwrite besides elements: the grid and the plan-level values, under Model's names.
struct SharedTablesRec {
    double toorishinX[GRID_LINES];
    double toorishinY[GRID_LINES];
    int toorishinXKind[GRID_LINES];
    int toorishinYKind[GRID_LINES];
    double module;
    int kaisuu[PLAN_COUNT];
    int yobiPlan[PLAN_COUNT];
    int juuryouKubun[PLAN_COUNT];
    int juuryouKubunSeimitsu[PLAN_COUNT];
    double kenchikuMenseki[PLAN_COUNT];
    double yukaMenseki1[PLAN_COUNT];
    double yukaMenseki2[PLAN_COUNT];
    double yukaMenseki3[PLAN_COUNT];
    double nobeMenseki[PLAN_COUNT];
    double kaidaka[PLAN_COUNT][MAX_FLOORS];
    int tanijuuryouKubun[PLAN_COUNT][5];
};

template <class Rec, int Cap> using ElementTable = Rec[PLAN_SLOTS][MAX_FLOORS][Cap];
using CountTable = int[PLAN_SLOTS][MAX_FLOORS];

struct Model {
    // Element tables, in the fixed kind order of the data file and the plan copy.
    ElementTable<HashiraRec, MAX_HASHIRA> hashira;
    CountTable hashiraCount;
    ElementTable<KabeRec, MAX_KABE> kabe;
    CountTable kabeCount;
    ElementTable<HariRec, MAX_HARI> hari;
    CountTable hariCount;
    ElementTable<YagiriRec, MAX_YAGIRI> yagiri;
    CountTable yagiriCount;
    ElementTable<YukaRectRec, MAX_YUKA_RECT> yukaRect;
    CountTable yukaRectCount;
    ElementTable<YukaTriRec, MAX_YUKA_TRI> yukaTri;
    CountTable yukaTriCount;
    ElementTable<YukashiyouRectRec, MAX_YUKASHIYOU_RECT> yukashiyouRect;
    CountTable yukashiyouRectCount;
    ElementTable<YukashiyouTriRec, MAX_YUKASHIYOU_TRI> yukashiyouTri;
    CountTable yukashiyouTriCount;
    ElementTable<MojiRec, MAX_MOJI> moji;
    CountTable mojiCount;
    ElementTable<KisoRec, MAX_KISO> kiso;
    CountTable kisoCount;
    ElementTable<SenRec, MAX_SEN> sen;
    CountTable senCount;
    ElementTable<SenbunRec, MAX_SENBUN> senbun;
    CountTable senbunCount;

    // The grid, one for all plans and floors.
    double toorishinX[GRID_LINES];
    double toorishinY[GRID_LINES];
    int toorishinXKind[GRID_LINES]; // ToorishinKind
    int toorishinYKind[GRID_LINES];
    char16_t toorishinXName[GRID_LINES][TOORISHIN_NAME_LEN]; // rebuilt by the grid drawing; not saved
    char16_t toorishinYName[GRID_LINES][TOORISHIN_NAME_LEN];
    int toorishinXCount = GRID_LINES;
    int toorishinYCount = GRID_LINES;
    double module = 0.91;
    int toorishinXRef = 100;
    int toorishinYRef = 100;
    int toorishinNumbering; // bit 0: X names count from 1, bit 1: Y names count from 1

    // Plan-level values, per plan (not part of undo snapshots).
    int kaisuu[PLAN_COUNT]; // storeys minus 1
    int yobiPlan[PLAN_COUNT];
    int juuryouKubun[PLAN_COUNT]; // JuuryouKubun
    int juuryouKubunSeimitsu[PLAN_COUNT];
    double kenchikuMenseki[PLAN_COUNT];
    double yukaMenseki1[PLAN_COUNT];
    double yukaMenseki2[PLAN_COUNT];
    double yukaMenseki3[PLAN_COUNT];
    double nobeMenseki[PLAN_COUNT];
    double kaidaka[PLAN_COUNT][MAX_FLOORS] = {{3.0, 2.8, 2.8}, {3.0, 2.8, 2.8}, {3.0, 2.8, 2.8}};
    int tanijuuryouKubun[PLAN_COUNT][5];

    // Unit weights, N/㎡. The data file stores them; no reset touches them, and a 0 in a file keeps the value.
    // yukaUnitWeight by group (floor, balcony, roof, eaves) and weight (軽い, 重い, 非常に重い).
    double yukaUnitWeight[4][3] = {{600, 600, 600}, {600, 600, 600}, {700, 950, 1500}, {700, 950, 1500}};
    double gaihekiUnitWeight[3] = {600, 1000, 0}; // exterior walls, by KabeOmosaKind
    double naihekiUnitWeight[3] = {350, 950, 0};  // interior walls

    // The live element library and 床仕様 tables.
    YousoRec tsuchiYouso[TSUCHI_YOUSO_COUNT];
    YousoRec sujiYouso[SUJI_YOUSO_COUNT];
    YousoRec sujiYousoHoukou1[SUJI_YOUSO_COUNT];
    YousoRec sujiYousoHoukou2[SUJI_YOUSO_COUNT];
    MenzaiYousoRec menzaiYouso[MENZAI_YOUSO_COUNT];
    char16_t yukaShiyouMei[YUKA_SHIYOU_COUNT][FLOOR_SPEC_NAME_LEN];
    double yukaShiyouBairitsu[YUKA_SHIYOU_COUNT];
    char16_t hiuchiMei[HIUCHI_COUNT][FLOOR_SPEC_NAME_LEN];
    double hiuchiBairitsu[HIUCHI_COUNT];

    // The undo ring: position and per-position mark (-1 empty, else the position's own number). Its steps are the
    // Document's.
    int undoPos;
    int undoMark[UNDO_DEPTH];
};

// One element kind as a view: its table, its count array and its capacity.
template <class Rec, int Cap, class CountRef> struct KindRef {
    using Record = Rec;
    static constexpr int capacity = Cap;
    Rec (&table)[PLAN_SLOTS][MAX_FLOORS][Cap];
    CountRef count;
};

// Calls f once per element kind, in the fixed kind order (hashira .. senbun).
template <class M, class F> void ForEachKind(M& m, F&& f) {
    auto kind = [&](auto& table, auto& count) {
        using Row = std::remove_reference_t<decltype(table[0][0])>;
        using Rec = std::remove_extent_t<Row>;
        constexpr int cap = static_cast<int>(std::extent_v<Row>);
        f(KindRef<Rec, cap, decltype(count)>{table, count});
    };
    kind(m.hashira, m.hashiraCount);
    kind(m.kabe, m.kabeCount);
    kind(m.hari, m.hariCount);
    kind(m.yagiri, m.yagiriCount);
    kind(m.yukaRect, m.yukaRectCount);
    kind(m.yukaTri, m.yukaTriCount);
    kind(m.yukashiyouRect, m.yukashiyouRectCount);
    kind(m.yukashiyouTri, m.yukashiyouTriCount);
    kind(m.moji, m.mojiCount);
    kind(m.kiso, m.kisoCount);
    kind(m.sen, m.senCount);
    kind(m.senbun, m.senbunCount);
}

// Calls f(a.v, b.v) for each plan-level value table, in the order the plan copy moves them; a and b are each a
// Model or a SharedTablesRec.
template <class A, class B, class F> void ForEachPlanValue(A& a, B& b, F&& f) {
    f(a.kaisuu, b.kaisuu);
    f(a.yobiPlan, b.yobiPlan);
    f(a.juuryouKubun, b.juuryouKubun);
    f(a.juuryouKubunSeimitsu, b.juuryouKubunSeimitsu);
    f(a.kenchikuMenseki, b.kenchikuMenseki);
    f(a.yukaMenseki1, b.yukaMenseki1);
    f(a.yukaMenseki2, b.yukaMenseki2);
    f(a.yukaMenseki3, b.yukaMenseki3);
    f(a.nobeMenseki, b.nobeMenseki);
    f(a.kaidaka, b.kaidaka);
    f(a.tanijuuryouKubun, b.tanijuuryouKubun);
}

// Calls f(a.t, b.t) for every table of SharedTablesRec; a and b are each a Model or a SharedTablesRec.
template <class A, class B, class F> void ForEachSharedTable(A& a, B& b, F&& f) {
    f(a.toorishinX, b.toorishinX);
    f(a.toorishinY, b.toorishinY);
    f(a.toorishinXKind, b.toorishinXKind);
    f(a.toorishinYKind, b.toorishinYKind);
    f(a.module, b.module);
    ForEachPlanValue(a, b, f);
}

// Appends rec at the count of one slot and floor; a full table stores nothing. Returns 1 done, 0 refused.
template <class Rec, std::size_t Cap> int AppendRecord(Rec (&records)[Cap], int& count, const Rec& rec) {
    if (count < 0 || count >= static_cast<int>(Cap))
        return 0;
    records[count] = rec;
    ++count;
    return 1;
}

// Deletes record i by moving the later ones down; the last one stays behind as a stale copy.
template <class Rec, std::size_t Cap> int DeleteRecord(Rec (&records)[Cap], int& count, int i) {
    if (i < 0 || i >= count || count > static_cast<int>(Cap))
        return 0;
    for (int k = i; k + 1 < count; ++k)
        records[k] = records[k + 1];
    --count;
    return 1;
}
