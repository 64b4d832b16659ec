// The steering state of the main window: plan and floor on screen, input mode, display scale and flags, file path
// and title, and the settings of the tool dialogs for new elements.
#pragma once

#include <string>

#include "state/InputMode.h"
#include "state/KabeSettei.h"
#include "state/Kinds.h"
#include "state/Model.h"

// The roof/floor tool dialog's settings for the next region.
struct YukaSetteiRec {
    int shiyou; // YukaKind
    int gaishu;
    int omosa;
    double kaju;
    double tsuika;
    double koubai;
    double omosaValue;
};

// The column tool dialog's choices for the next column.
struct HashiraSetteiRec {
    int shurui; // HashiraKind
    int kanamono;
    int desumi;
    int zaishu;
    int danmenX;
    int danmenY;
};

// The exchange record of the column change dialog.
struct HashiraHenkouRec {
    int mode; // in: 1 when a wall that loses its strength without the column ends there, else 0;
              // out: HASHIRA_HENKOU_SHOUKYO, HASHIRA_HENKOU_SETTEI or HASHIRA_HENKOU_CANCEL
    int kanamono;
    int desumi;
    int zaishu;
    int danmenX;
    int danmenY;
    int rekka;  // RekkaKind
    int kaishu; // the 改修 box: kept from one opening to the next, stored in no column
};

// What the user did in the column change dialog.
enum HashiraHenkouMode : int {
    HASHIRA_HENKOU_SHOUKYO = 2, // 消去
    HASHIRA_HENKOU_SETTEI = 5,  // 設定
    HASHIRA_HENKOU_CANCEL = 9,  // キャンセル
};

// What the plan view's overlay shows of the hover.
enum HoverState : int {
    HOVER_NONE = 0,    // nothing highlighted
    HOVER_FIRST = 1,   // element hoverIndex; in the grid mode a Y band or a Y line
    HOVER_REPAINT = 2, // a commit or a right click asked for a repaint: the next move only clears this
    HOVER_SECOND = 3,  // triangle hoverIndex2 of the region modes; in the grid mode an X band or an X line
};

// The file path of a house that has never been saved or read.
inline constexpr const char* UNTITLED = "無題";

struct EditorState {
    int curPlan;               // PlanKind 0..2
    int curFloor;              // 0..2
    int inputMode = MODE_NONE; // InputMode
    int yukaShape;             // 0 矩形, 1 三角形
    int clickState;            // points clicked of the pending input
    int pickPoint[4];          // grid indices of the pending input's first and second point (X, Y each)
    int clickIndex[2];         // grid indices of the point the last mouse-up snapped to
    int hoverState;            // HoverState
    int hoverIndex;            // element under the pointer, in the mode's table of curPlan/curFloor
    int hoverIndex2;           // triangle under the pointer in the region modes
    int hoverPx[8];            // sheet pixels of the highlight: column centre, first, second and third point
    int bandPx[6];             // sheet pixels of the rubber band: first, second (or moving) and third point
    int toorishinMode;         // ToorishinMode of the grid tool dialog, 0..4
    int modified;              // 1 = unsaved changes
    int scaleDenom = 75;       // display scale 1/scaleDenom
    double pixPerMetre = 53.0;
    std::string filePath = UNTITLED;
    std::string titleFormat = "ヨタリム [%s]"; // one %s for the path
    std::string titleText;

    YukaSetteiRec yukaSettei;
    int yukashiyouShiyou = 12;
    int yukashiyouHiuchi;
    int kisoShurui = KISO_2;
    int senShurui;
    int senColor;            // 0x00BBGGRR
    int senOffsetOn;         // 1: the offset dialog asks the end offsets of every new free line
    int senOffsetKeep;       // 1: the offsets stay for the next line; 0: a stored line clears them
    double senOffset[4];     // ox1, oy1, ox2, oy2 of the next line, m, in sheet orientation (oy grows down)
    std::u16string mojiName; // the text of the next text input: the text tool dialog's edit box

    int toorishinCheckOnce = 1;

    HashiraSetteiRec hashiraSettei;
    KabeSetteiRec kabeSettei;
    int kabeRekkaSettei = REKKA_NASHI; // the deterioration the wall tool dialog shows each time
    int kabeOmosaSettei = KABE_OMOSA_KARUI;
    KabeHenkouRec kabeHenkou;             // keeps the last wall shown between openings
    int hashiraRekkaSettei = REKKA_NASHI; // the deterioration of the last new column
    HashiraHenkouRec hashiraHenkou;
    // Per tool dialog (column, grid, wall, text, foundation, free line, roof/floor, floor rigidity, gable):
    // 1 once it has been placed at the plan view's upper right in this run.
    int toolPlaced[9];

    // What the grid range of the repaint includes beside the elements (GridState's dataRange).
    int cshitsumeiChecked; // 室名等 of 通り芯表示範囲に含める: texts widen dataRange
    int cjiyuuChecked;     // 自由線 of the same group: free lines widen dataRange

    // The first paint's start-up block and the overview dialog's confirm mode.
    int startupPending = 1;
    int startupShown;
    int gaiyouConfirmPending;

    // Display flags behind the main window's check boxes.
    int dispKaishuChuui;
    int dispOukazai;
    int dispKabeYouso;
    int dispKabeTairyoku;
    int dispKabeTeigen;
    int dispHashiraNchi;
    int dispKaishu;
    int dispTakaiKabe;
    int dispSnow;
};
