<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ItemFileSession</name>
    <message numerus="yes">
        <source>%1 already exists and differs from %2 in %n value(s) of %3; Yes replaces it.</source>
        <translation>
            <numerusform>%1 already exists and differs from %2 in 1 value of %3; Yes replaces it.</numerusform>
            <numerusform>%1 already exists and differs from %2 in %n values of %3; Yes replaces it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>1 weapon</numerusform>
            <numerusform>%n weapons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n value(s) pending on %2, marked green in View, All Weapons. Save All Weapons writes them.</source>
        <translation>
            <numerusform>From %1: 1 value pending on %2, marked green in View, All Weapons. Save All Weapons writes them.</numerusform>
            <numerusform>From %1: %n values pending on %2, marked green in View, All Weapons. Save All Weapons writes them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>on: 3 values pending on 2 weapons</comment>
        <translation>
            <numerusform>1 weapon</numerusform>
            <numerusform>%n weapons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1 conflict(s) with the values shown, marked red: take or keep each with the menu of its cell. Nothing of their weapons is saved before.</source>
        <translation>
            <numerusform>1 value of %1 conflicts with the values shown, marked red: take or keep each with the menu of its cell. Nothing of their weapons is saved before.</numerusform>
            <numerusform>%n values of %1 conflict with the values shown, marked red: take or keep each with the menu of its cell. Nothing of their weapons is saved before.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and 1 more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>1 more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <translation>
            <numerusform>1 value of %1</numerusform>
            <numerusform>%n values of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>Save the changes to %n weapon(s) in %1?</source>
        <translation>
            <numerusform>Save the changes to 1 weapon in %1?</numerusform>
            <numerusform>Save the changes to %n weapons in %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Record(s) Saved</source>
        <translation>
            <numerusform>1 Record Saved</numerusform>
            <numerusform>%n Records Saved</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeaponDocument</name>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>1 weapon</numerusform>
            <numerusform>%n weapons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard Changes to %n weapon(s)</source>
        <translation>
            <numerusform>Discard Changes to 1 weapon</numerusform>
            <numerusform>Discard Changes to %n weapons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save of %n weapon(s)</source>
        <translation>
            <numerusform>Save of 1 weapon</numerusform>
            <numerusform>Save of %n weapons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: a weapon&apos;s name</comment>
        <translation>
            <numerusform>1 value of %1</numerusform>
            <numerusform>%n values of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: 2 weapons</comment>
        <translation>
            <numerusform>1 value of %1</numerusform>
            <numerusform>%n values of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeaponTableModel</name>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>in: 3 values in 2 weapons</comment>
        <translation>
            <numerusform>1 weapon</numerusform>
            <numerusform>%n weapons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n value(s) in %1 not saved</source>
        <translation>
            <numerusform>; 1 value in %1 not saved</numerusform>
            <numerusform>; %n values in %1 not saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n conflict(s) to take or keep</source>
        <translation>
            <numerusform>; 1 conflict to take or keep</numerusform>
            <numerusform>; %n conflicts to take or keep</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) in %1 differ(s) from %2</source>
        <translation>
            <numerusform>1 value in %1 differs from %2</numerusform>
            <numerusform>%n values in %1 differ from %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n weapon(s) also differ(s) in bytes the table does not show</source>
        <translation>
            <numerusform>; 1 weapon also differs in bytes the table does not show</numerusform>
            <numerusform>; %n weapons also differ in bytes the table does not show</numerusform>
        </translation>
    </message>
</context>
</TS>
