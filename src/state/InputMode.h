// The input modes of the main window: which element kind a click on the plan enters, one per mode radio.
#pragma once

// EditorState::inputMode holds one of these. 梁等 and 矢切等 belong to radios that stay disabled, so a house never
// enters them.
enum InputMode : int {
    MODE_NONE = -1,      // no radio chosen: after start-up, 新規作成 and 開く
    MODE_TOORISHIN = 0,  // 通り芯: grid lines
    MODE_HASHIRA = 1,    // 柱: columns
    MODE_KABE = 2,       // 壁 (柱): walls
    MODE_YUKA = 3,       // 屋根床等: roof and floor regions
    MODE_YUKASHIYOU = 4, // 屋根床仕様: floor rigidity regions
    MODE_MOJI = 5,       // 文字(室名): texts and room names
    MODE_KISO = 6,       // 基礎: foundations
    MODE_SEN = 7,        // 自由線: free lines
    MODE_HARI = 8,       // 梁等: beams
    MODE_YAGIRI = 9,     // 矢切等: gables
};

constexpr int INPUT_MODE_COUNT = 10; // MODE_TOORISHIN .. MODE_YAGIRI

// The grid tool dialog's sub-mode: what a click does in MODE_TOORISHIN.
enum ToorishinMode : int {
    TOORISHIN_X_ADD = 0,    // X追加: insert an X interval
    TOORISHIN_X_CHANGE = 1, // X変更: change an X interval
    TOORISHIN_Y_ADD = 2,    // Y追加
    TOORISHIN_Y_CHANGE = 3, // Y変更
    TOORISHIN_LINE = 4,     // 削除・通り芯変更: delete a line or step its kind
};
