// What the OK of the building overview forces on the house.
#pragma once

struct Document;
class MainWindowPort;

// What every OK of the overview dialog forces, whatever the file or the dialog held: 一般診断法, 必要耐力表,
// 偏心率法, 方法１, Z 1.0 and no snow; the title format of the diagnosis category with the caption; and modified,
// except in the confirm mode of the start-up and of a load, which it ends.
void CommitOverviewSettings(Document& doc, MainWindowPort& port);
