// The scores a report prints, read once for every sheet that prints them, so that the city's sheets, the
// reduction-factor sheet and the cover can never disagree with each other or with the main window.
#pragma once

struct Document;

// The top storey of plan p, 0..2.
int ReportTopFloor(const Document& doc, int p);

// Outside the diagnosis: an extension to be judged on its own (zouchikuMenseki 1), a mixed structure outside its
// scope (kongouKouzouTaishou 2) or three storeys.
bool ReportExcluded(const Document& doc, int p);

// One storey and direction as the score table prints it, at the case the window shows for it: Qu = Qr × peRatio +
// Qw of the case's loading variant, the evaluation's eKfl, its deterioration factor dK, its edQu, Qr and the score
// cut to two decimals. edQu / Qr is the score under every setting; eKfl × dK × Qu is edQu unless the method also
// applies Fs.
struct ScoreRowRec {
    int scoreCase;
    double qu;
    double eKfl;
    double dK;
    double edQu;
    double qr;
    double score; // cut
};
ScoreRowRec ReportScoreRow(const Document& doc, int p, int floor, int dir);

// The overall score of plan p as the window and the cover show it: minScore of its minScoreCase, not cut.
double ReportOverallScore(const Document& doc, int p);
