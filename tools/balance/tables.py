"""Turns the schedule into the rows of the balance files. A thing costs its share of what is earned while it is due."""

import minerals
import tuning
from minerals import MINERALS, SLOTS, tidy
from reference import ITEM_COUNT, LEVEL_COUNT, MINER_LEVELS, MINER_POWER, Reference, first_power, item_due

PLANET_NUMBERS = [2, 1, 3, 0, 4, 5, 6, 7]
PLANET_WORDS = ["earth", "venus", "mars", "mercury", "jupiter", "saturn", "uranus", "neptune"]
ITEMS = range(ITEM_COUNT)
LARGEST_AMOUNT = 2_000_000_000  # amounts are 32-bit numbers
MINERAL_CHOICE = 6  # builds ask for the deepest few minerals in turn
EXPERIENCE_PER_PRESS = 2.45


def rising(values, growth):
    """Tidies the values and lifts each above the one before it."""
    result = []
    for value in values:
        result.append(tidy(max(value, result[-1] * growth) if result else value))
    return result


def ramp(total):
    """An item's level prices. It is built at level 1, so all but the first of them add up to the total."""
    weights = [tuning.LEVEL_PRICE_GROWTH**level for level in range(LEVEL_COUNT)]
    return [tidy(total * weight / sum(weights[1:])) for weight in weights]


def planet_share(slot):
    """A planet's share of what is spent on parts and miners, by the minute."""
    weights = [tuning.NEWER_PLANET_WEIGHT**each for each in SLOTS]
    return lambda minute: weights[slot] / sum(w for w, opens in zip(weights, tuning.PLANET_OPENS) if opens <= minute)


def mineral_keys(needs, prefix=""):
    keys = {}
    for place, (mineral, amount) in enumerate(needs, 1):
        keys[f"mineral_no{prefix}{place}"] = mineral + 1
        keys[f"volume{prefix}{place}"] = amount
    return keys


class Tables:
    def __init__(self):
        self.player = Reference()
        self.capacities = rising((self._capacity(item) for item in ITEMS), tuning.LEAST_PRICE_GROWTH)

    def files(self):
        """The rows of each file, by its name."""
        tables = {
            "resource": self.resources(),
            "manager": self.managers(),
            "buildmanager": self.buildings(),
            "planetinfo": [self.planet(slot) for slot in SLOTS],
            "advancelab": self.laboratory(),
            "purification": [self.refinery(mineral) for mineral in MINERALS],
            "bonusboxdata": [self.exchange(mineral) for mineral in MINERALS],
            "mainquest": [self.quest(step) for step in range(len(tuning.QUESTS))],
            "unitinfo": [self.miner(slot, miner) for slot in SLOTS for miner in range(len(MINER_POWER))],
        }
        # One fleet serves all planets, so every planet's file lists the same vehicles.
        vehicles = self.vehicles()
        for slot in SLOTS:
            parts = [row for part in tuning.PART_SHARE for row in self.part(slot, part)]
            tables[f"upgradecost_{PLANET_NUMBERS[slot]}"] = parts + vehicles
        return {f"data_json_{name}.json": rows for name, rows in tables.items()}

    def _capacity(self, item):
        first, last = tuning.STORAGE_MINUTES
        minutes = first + (last - first) * item / (ITEM_COUNT - 1)
        return minutes * sum(self.player.production(item_due(0, item + 1)))

    def storage(self, minute):
        """The capacity of the last vehicle that was due before that minute."""
        return self.capacities[max(item for item in ITEMS if item == 0 or item_due(0, item) < minute)]

    def needs(self, slot, start, end, turn):
        """Three minerals for a build that is worked towards from start to end, all of them mined well before."""
        expected = self.player.floor(slot, (start + end) / 2)
        floor = max(tuning.MINERAL_DEPTH_MARGIN * expected, minerals.first_floor(2, slot))
        found = minerals.found(slot, floor)
        own = [mineral for mineral in found if mineral == minerals.unique_mineral(slot)]
        commons = [mineral for mineral in found if mineral not in own][-MINERAL_CHOICE:]
        chosen = sorted(commons[(turn + place) % len(commons)] for place in range(3 - len(own))) + own

        production = self.player.production(end)
        amounts = [production[mineral] * tuning.GATHER_TIME_SHARE * (end - start) for mineral in chosen]
        room = min(tuning.STORAGE_ONE_BUILD_MAY_TAKE * self.storage(end), LARGEST_AMOUNT)
        fit = min(1, room / sum(amounts))
        return [(mineral, tidy(amount * fit, 2)) for mineral, amount in zip(chosen, amounts)]

    def item_rows(self, kind, slot, prices, turn):
        """`prices` begins with the second item: the first is owned from the start."""
        rows = [{"kind": kind, "class": 1, "cost": 0, **mineral_keys([(0, 0), (1, 0), (2, 0)]), "time": 0}]
        for item, price in enumerate(rising(prices, tuning.LEAST_PRICE_GROWTH), 1):
            start, end = item_due(slot, item - 1), item_due(slot, item)
            needs = mineral_keys(self.needs(slot, start, end, turn + item))
            minutes = tidy(tuning.BUILD_TIME_SHARE * (end - start), 2)
            rows.append({"kind": kind, "class": item + 1, "cost": price, **needs, "time": minutes})
        return rows

    def budgets(self, slot, share):
        """What is earned, and set aside by `share`, while each item is the planet's newest."""
        return [self.player.earned(item_due(slot, item), item_due(slot, item + 1), share) for item in ITEMS]

    def part(self, slot, part):
        budgets = [tuning.PART_SHARE[part] * budget for budget in self.budgets(slot, planet_share(slot))]
        prices = [budget * (1 - tuning.LEVEL_SHARE) for budget in budgets[:-1]]
        level_totals = [budget * tuning.LEVEL_SHARE for budget in budgets]
        taught = slot == 0 and part == "equip"
        if taught:
            prices[0], level_totals[0] = tuning.LESSON_TOOL_GOLD, tuning.LESSON_TOOL_LEVELS_GOLD

        rows = self.item_rows(part, slot, prices, turn=list(tuning.PART_SHARE).index(part))
        if taught:
            rows[1].update(mineral_keys(tuning.LESSON_TOOL_MINERALS), time=tuning.LESSON_TOOL_MINUTES)
        for item, (row, total) in enumerate(zip(rows, rising(level_totals, tuning.LEAST_PRICE_GROWTH))):
            if part in tuning.FIRST_POWER:
                row["firstability"] = first_power(part, item)
                row["addability"] = round(first_power(part, item) * tuning.POWER_PER_LEVEL, 1)
            row.update({str(level): price for level, price in enumerate(ramp(total), 1)})
        return rows

    def vehicles(self):
        prices = self.budgets(0, lambda minute: tuning.VEHICLE_SHARE)[:-1]
        rows = self.item_rows("car", 0, prices, turn=len(tuning.PART_SHARE))
        return [{**row, "firstability": capacity} for row, capacity in zip(rows, self.capacities)]

    def miner(self, slot, miner):
        def spent(first_item, last_item):
            start, end = item_due(slot, first_item), item_due(slot, last_item)
            return tuning.MINER_SHARE * self.player.earned(start, end, planet_share(slot))

        # Training keeps step with the items. Every press of the button is paid for, and a level takes many.
        items_per_level = ITEM_COUNT / MINER_LEVELS
        hired_at = tuning.MINER_HIRED_AT_ITEM[miner]
        presses = [
            spent(level * items_per_level, (level + 1) * items_per_level)
            / len(MINER_POWER)
            / ((level + 50) / EXPERIENCE_PER_PRESS)
            for level in range(MINER_LEVELS)
        ]
        return {
            "No": miner,
            "planet": PLANET_NUMBERS[slot],
            "firstability": MINER_POWER[miner],
            "cost": tidy(2 * spent(hired_at - 1, hired_at)) if miner else 0,
            **{str(level): price for level, price in enumerate(rising(presses, tuning.LEVEL_PRICE_GROWTH))},
        }

    def resources(self):
        rows = []
        for mineral in MINERALS:
            row = {"No": mineral + 1, "cost": minerals.price(mineral)}
            for planet, slot in sorted(zip(PLANET_NUMBERS, SLOTS)):
                row[f"count_{planet}"] = minerals.count(mineral, slot)
                row[f"firstfloor_{planet}"] = minerals.first_floor(mineral, slot)
            rows.append(row)
        return rows

    def managers(self):
        return [
            {"name": name, "cost": rubies, "time": minutes, "bouns": per_level, "upgradecost": gold, "addcost": 0.1}
            for name, (rubies, minutes, per_level, gold) in tuning.MANAGERS.items()
        ]

    def buildings(self):
        # The space centre stands from the start; its row is only ever shown as finished.
        schedule = [
            ("spacecenter", 0, tuning.HOUR),
            ("advancelab", tuning.PLANET_OPENS[1], tuning.LAB_BUILT),
            ("resourcerefinery", tuning.PLANET_OPENS[3], tuning.REFINERY_BUILT),
        ]
        return [
            {
                "name": name,
                "cost": tidy(tuning.BUILDING_SHARE * self.player.earned(start, end), 2),
                **mineral_keys(self.needs(0, start, end, turn=3)),
                "time": tidy(tuning.BUILD_TIME_SHARE * (end - start), 2),
            }
            for name, start, end in schedule
        ]

    def planet(self, slot):
        opens, leaves = (tuning.PLANET_OPENS + [tuning.GAME_ENDS])[slot : slot + 2]
        unique = minerals.unique_mineral(slot)
        row = {
            "name": PLANET_WORDS[slot],
            "depth": self.player.floor(slot, leaves),
            "uniquemineral_1": 0 if unique is None else unique + 1,
        }
        specials = [mineral + 1 for mineral in minerals.special_minerals(slot)] or [0, 0, 0]
        times = [opens + due * (leaves - opens) for due in [0] + tuning.STAGES_DUE]
        for stage, (start, end) in enumerate(zip(times, times[1:]), 1):
            row[f"specialmineral_{stage}"] = specials[stage - 1]
            row[f"cost{stage}"] = tidy(tuning.SPACE_SHARE * self.player.earned(start, end), 2)
            row[f"time{stage}"] = tidy(tuning.STAGE_BUILD_TIME_SHARE * (leaves - opens), 2)
            row.update(mineral_keys(self.needs(slot, start, end, turn=stage), prefix=f"{stage}_"))
        return row

    def laboratory(self):
        share, minutes = tuning.LAB_STORAGE
        rows = {"car": (tidy(share * self.storage(tuning.LAB_BUILT), 2), minutes), **tuning.LAB_ROWS}
        income = self.player.income(tuning.LAB_BUILT)
        return [
            {"name": name, "basiccost": tidy(minutes * income, 2), "addpriceper": 0.1, "addability": gain}
            for name, (gain, minutes) in rows.items()
        ]

    def refinery(self, mineral):
        gain = max(0.1, round(tuning.REFINERY_PRICE_GAIN * minerals.price(mineral), 1))
        minute = max(tuning.REFINERY_BUILT, self.player.first_found(mineral) + 3 * tuning.HOUR)
        gold = gain * self.player.production(minute)[mineral] * tuning.REFINERY_PAYBACK
        return {"No": mineral + 1, "addprice": gain, "cost": tidy(gold, 2)}

    def exchange(self, mineral):
        minute = self.player.first_found(mineral) + tuning.HOUR
        amount = tidy(tuning.KEY_EXCHANGE_MINUTES * self.player.production(minute)[mineral], 2)
        fewest = 1 + mineral // 8
        return {"no": mineral, "cost": amount, "min": fewest, "max": 2 * fewest}

    def quest(self, step):
        minute, target, rubies = tuning.QUESTS[step]
        gold = 0 if rubies else tidy(tuning.QUEST_REWARD_MINUTES * self.player.income(minute), 2)
        return {"no": step, "purpose": target, "gold": gold, "ruby": rubies}


def faults(tables):
    """What a player would find wrong with the rows: an item no better or no dearer than the one before, a build that
    asks for a mineral not yet mined or for more than the storage of its time, a planet worth less than the last."""
    found = []
    for slot in SLOTS:
        for part in tuning.PART_SHARE:
            rows = tables.part(slot, part)
            for before, after in zip(rows[1:], rows[2:]):
                if after["cost"] <= before["cost"] or after["1"] <= before["1"]:
                    found.append(f"{PLANET_WORDS[slot]} {part} {after['class']} is no dearer than the one before")
                if "firstability" in after and after["firstability"] <= before["firstability"]:
                    found.append(f"{PLANET_WORDS[slot]} {part} {after['class']} is no better than the one before")
            for item, row in enumerate(rows[1:], 1):
                due = item_due(slot, item)
                floor = tables.player.floor(slot, due)
                for place in (1, 2, 3):
                    mineral, amount = row[f"mineral_no{place}"] - 1, row[f"volume{place}"]
                    if not 0 < minerals.first_floor(mineral, slot) <= max(floor, minerals.first_floor(2, slot)):
                        found.append(f"{PLANET_WORDS[slot]} {part} {item + 1} asks for mineral {mineral + 1} unmined")
                    if amount > tables.storage(due):
                        found.append(f"{PLANET_WORDS[slot]} {part} {item + 1} asks for more than the storage")
    capacities = [row["firstability"] for row in tables.vehicles()]
    if any(after <= before for before, after in zip(capacities, capacities[1:])):
        found.append("a vehicle holds no more than the one before")
    worths = [minerals.price(minerals.unique_mineral(slot)) for slot in SLOTS[1:]]
    if any(after <= before for before, after in zip(worths, worths[1:])):
        found.append("a planet's own mineral is worth no more than the last planet's")
    return found
