"""Where each mineral is found, how much of it there is and what it sells for."""

import math

import tuning

PLANET_COUNT = 8
COMMON_COUNT = len(tuning.FIRST_FLOORS)
MINERALS = range(COMMON_COUNT + PLANET_COUNT - 1)
SLOTS = range(PLANET_COUNT)


def tidy(value, digits=3):
    """The nearest whole number with only a few significant digits, and at least 1."""
    if value < 1:
        return 1
    return int(round(value, min(0, digits - 1 - math.floor(math.log10(value)))))


def unique_mineral(slot):
    """None on the start planet."""
    return COMMON_COUNT + slot - 1 if slot else None


def special_minerals(slot):
    return [2 + slot, 5 + slot, 8 + slot] if slot else []


def usual_count(mineral):
    if mineral >= COMMON_COUNT:
        return tuning.UNIQUE_COUNT
    given = min(mineral, len(tuning.FIRST_COUNTS) - 1)
    return round(tuning.FIRST_COUNTS[given] * tuning.COUNT_GROWTH ** (mineral - given))


def count(mineral, slot):
    """0 where the mineral is not found."""
    if mineral >= COMMON_COUNT and mineral != unique_mineral(slot):
        return 0
    plenty = tuning.SPECIAL_MINERAL_PLENTY if mineral in special_minerals(slot) else 1
    return round(usual_count(mineral) / plenty)


def first_floor(mineral, slot):
    """0 where the mineral is not found."""
    if mineral >= COMMON_COUNT:
        return tuning.UNIQUE_FIRST_FLOOR if mineral == unique_mineral(slot) else 0
    # No two on one floor: the deepest mineral reached gives a floor its rock.
    shallowest = mineral + (2 if slot and mineral else 1)
    return max(shallowest, round(tuning.FIRST_FLOORS[mineral] * tuning.SHALLOWER_PER_PLANET**slot))


def price(mineral):
    if mineral >= COMMON_COUNT:
        worth = tuning.UNIQUE_WORTH * tuning.UNIQUE_WORTH_GROWTH ** (mineral - COMMON_COUNT)
    else:
        worth = tuning.WORTH_GROWTH**mineral
    return tidy(worth * usual_count(mineral), 2)


def found(slot, floor):
    """The minerals that a mine of this depth yields."""
    return [mineral for mineral in MINERALS if 0 < first_floor(mineral, slot) <= floor]
