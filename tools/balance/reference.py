"""A player who keeps exactly to the schedule: how deep they are and what they earn, minute by minute.

The formulas here mirror those of Classes/state/, closely enough to set prices by.
"""

import functools

import minerals
import tuning
from minerals import MINERALS, SLOTS

ITEM_COUNT = 20
LEVEL_COUNT = 20
MINER_LEVELS = 50
MINER_POWER = [90, 95, 100, 105, 110]

FIRST_VEIN_FLOOR = 56
VEIN_DRAG = 1.35  # about one floor in fourteen is drilled at a sixth of the power

# The depth missions: floors between two rewards, the first reward, and what each adds to the next.
DEPTH_MISSIONS = [
    (2, 900, 6_000),
    (2, 30_000, 6_000),
    (3, 150_000, 14_000),
    (3, 390_000, 45_000),
    (5, 3_000_000, 450_000),
    (5, 21_000_000, 3_000_000),
    (5, 70_000_000, 10_000_000),
    (5, 200_000_000, 330_000_000),
]
FIRST_MISSION_FLOOR = 5


def pace(slot):
    return 1 + tuning.PLANET_HURRY * slot


def item_due(slot, item):
    """The minute at which a planet reaches an item; a fraction is a level on the way to the next."""
    return tuning.PLANET_OPENS[slot] + tuning.FIRST_ITEM * item**tuning.ITEM_SLOWDOWN / pace(slot)


def progress(slot, minute):
    """The inverse of item_due, ending at the last item's top level."""
    age = (minute - tuning.PLANET_OPENS[slot]) * pace(slot)
    return min((age / tuning.FIRST_ITEM) ** (1 / tuning.ITEM_SLOWDOWN), ITEM_COUNT - 1e-6)


def first_power(part, item):
    return minerals.tidy(tuning.FIRST_POWER[part] * tuning.POWER_PER_ITEM**item)


def drill_power(item, level):
    parts = sum(first_power(part, item) for part in tuning.FIRST_POWER) * (1 + tuning.POWER_PER_LEVEL * level)
    return parts * (1 + 0.2 * item + 0.01 * level)


def mining_speed(item, level):
    reached = item + level / LEVEL_COUNT
    hired = [power for power, due in zip(MINER_POWER, tuning.MINER_HIRED_AT_ITEM) if reached >= due]
    miners = sum(hired) + len(hired) * reached / ITEM_COUNT * MINER_LEVELS
    return miners * 5 * (1 + 0.5 * item + 0.01 * level) * 5 * (1 + 0.2 * item + 0.01 * level)


def floor_effort(slot, floor):
    n = floor + 1
    hit_points = int(19.85 * n + 0.014715 * n * n) * int(0.87 * n + 0.000502034 * n * n + 59)
    if slot == 0 and floor < 15:
        return (300, 700, 900)[floor] if floor < 3 else hit_points // 2
    return hit_points * (VEIN_DRAG if floor >= FIRST_VEIN_FLOOR else 1)


def mission_gold(slot, floor):
    """The depth mission's rewards, spread evenly over the floors."""
    floors, first, step = DEPTH_MISSIONS[slot]
    return (first + step * (floor - FIRST_MISSION_FLOOR) / floors) / floors if floor >= FIRST_MISSION_FLOOR else 0


@functools.cache
def floor_yields(slot, floor):
    return [(mineral, floor / minerals.count(mineral, slot)) for mineral in minerals.found(slot, floor)]


def extras(minute):
    return tuning.EXTRAS_AT_END ** (max(0, minute - tuning.LAB_BUILT) / (tuning.GAME_ENDS - tuning.LAB_BUILT))


class Reference:
    def __init__(self):
        self._floors = []
        self._production = []
        self._income = []
        floors = [0] * len(SLOTS)
        drilled = [0] * len(SLOTS)
        for minute in range(int(max(item_due(slot, ITEM_COUNT) for slot in SLOTS)) + 2):
            self._play_minute(minute, floors, drilled)

    def _play_minute(self, minute, floors, drilled):
        production = [0] * len(MINERALS)
        rewards = 0
        for slot in SLOTS:
            if minute < tuning.PLANET_OPENS[slot]:
                continue
            item, fraction = divmod(progress(slot, minute + 0.5), 1)
            item, level = int(item), fraction * LEVEL_COUNT
            drilled[slot] += 60 * drill_power(item, level)
            while drilled[slot] > floor_effort(slot, floors[slot]):
                drilled[slot] -= floor_effort(slot, floors[slot])
                rewards += mission_gold(slot, floors[slot])
                floors[slot] += 1
            step = 60 * mining_speed(item, level) / 2500
            for mineral, amount in floor_yields(slot, floors[slot]):
                production[mineral] += amount * step
        sales = sum(amount * minerals.price(mineral) for mineral, amount in enumerate(production))
        self._floors.append(list(floors))
        self._production.append(production)
        self._income.append(sales * extras(minute) + rewards)

    def floor(self, slot, minute):
        return self._floors[int(minute)][slot]

    def production(self, minute):
        """Units a minute of each mineral, from all planets."""
        return self._production[int(minute)]

    def first_found(self, mineral):
        return next(minute for minute, production in enumerate(self._production) if production[mineral])

    def earned(self, start, end, share=lambda minute: 1):
        """The gold earned between two times, each minute's weighed by `share`."""
        minutes = range(int(start), int(end) + 1)
        return sum(self._income[m] * share(m) * (min(end, m + 1) - max(start, m)) for m in minutes)

    def income(self, minute):
        """Gold a minute, evened out over the neighbouring minutes because rewards come in lumps."""
        start = max(0, minute - 2)
        return self.earned(start, minute + 2) / (minute + 2 - start)
