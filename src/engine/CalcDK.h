// The deterioration factor dK of the building overview's survey, which the scores of every plan read.
#pragma once

struct Overview;

// 劣化度による低減係数: dK = 1 − (sum of 劣化点数) / (sum of 存在点数), never below 0.7; a sum of 存在点数 of
// 0 or less gives 0.7.
void CalcDK(Overview& o);
// The same factor of the committed points, without storing it (the deterioration view shows it).
double RekkaKeisuu(const Overview& o);
