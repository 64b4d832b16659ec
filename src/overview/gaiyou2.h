// Values derived from the building overview record.
#pragma once

struct Document;
struct Overview;
class MainWindowPort;

// 劣化度による低減係数: dK = 1 − (sum of 劣化点数) / (sum of 存在点数), never below 0.7; a sum of 存在点数 of
// 0 or less gives 0.7.
void CalcDK(Overview& o);

// What every OK of the overview dialog forces, whatever the file or the dialog held: 一般診断法, 必要耐力表,
// 偏心率法, 方法１, Z 1.0 and no snow; the title format of the diagnosis category with the caption; and modified,
// except in the confirm mode of the start-up and of a load, which it ends.
void CommitOverviewSettings(Document& doc, MainWindowPort& port);
