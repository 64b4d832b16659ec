// The floor rigidity factor: the other elements' share of the required strength, the 床仕様 class
// and the reduction factor for the arrangement of the strength elements (耐力要素の配置等による低減係数).
#pragma once

struct Document;

// Fills peRatio, yukaBairitsu, yukaShiyou, yukaShiyouLast, sufficiencyRatio, sufficiencyRatioSnow, eKfl and
// eKflSnow of the floors 0..top of plan; other plans and the floors above the top keep theirs.
void CalcEKfl(Document& doc, int plan);
