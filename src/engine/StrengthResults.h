// Results of the strength engine for every plan and floor.
#pragma once

struct StrengthResults {};
