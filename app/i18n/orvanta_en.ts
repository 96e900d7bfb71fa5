<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>Schema</name>
    <message>
        <source>D, кг/с = </source>
        <translation>D, kg/s = </translation>
    </message>
    <message>
        <source>Pп, МПа = </source>
        <translation>Pst, MPa = </translation>
    </message>
    <message>
        <source>P1, МПа = </source>
        <translation>P1, MPa = </translation>
    </message>
    <message>
        <source>T'1, С = </source>
        <translation>T'1, °C = </translation>
    </message>
    <message>
        <source>T''1, С = </source>
        <translation>T''1, °C = </translation>
    </message>
    <message>
        <source>Tпв, С = </source>
        <translation>Tfw, °C = </translation>
    </message>
    <message>
        <source>Tп, С = </source>
        <translation>Tst, °C = </translation>
    </message>
    <message>
        <source>Dпп, кг/с = </source>
        <translation>Dss, kg/s = </translation>
    </message>
    <message>
        <source>Tпп.вх, С = </source>
        <translation>Tss.in, °C = </translation>
    </message>
    <message>
        <source>Tпп.вых, С = </source>
        <translation>Tss.out, °C = </translation>
    </message>
    <message>
        <source>Xпп.вх = </source>
        <translation>Xss.in = </translation>
    </message>
    <message>
        <source>Pпп, МПа = </source>
        <translation>Pss, MPa = </translation>
    </message>
    <message>
        <source>Aпр, % = </source>
        <translation>Abd, % = </translation>
    </message>
    <message>
        <source>Kц = </source>
        <translation>Kc = </translation>
    </message>
    <message>
        <source>G, кг/с </source>
        <translation>G, kg/s </translation>
    </message>
    <message>
        <source>Ge, кг/с </source>
        <translation>Ge, kg/s </translation>
    </message>
    <message>
        <source>Gev, кг/с </source>
        <translation>Gev, kg/s </translation>
    </message>
    <message>
        <source>Gps, кг/с </source>
        <translation>Gps, kg/s </translation>
    </message>
    <message>
        <source>Gss, кг/с </source>
        <translation>Gss, kg/s </translation>
    </message>
    <message>
        <source>Qsg, МВт </source>
        <translation>Qsg, MW </translation>
    </message>
    <message>
        <source>Qe, МВт </source>
        <translation>Qe, MW </translation>
    </message>
    <message>
        <source>Qev, МВт </source>
        <translation>Qev, MW </translation>
    </message>
    <message>
        <source>Qps, МВт </source>
        <translation>Qps, MW </translation>
    </message>
    <message>
        <source>Qss, МВт </source>
        <translation>Qss, MW </translation>
    </message>
    <message>
        <source>T1out.ev, С </source>
        <translation>T1out.ev, °C </translation>
    </message>
    <message>
        <source>T1out.ps, С </source>
        <translation>T1out.ps, °C </translation>
    </message>
    <message>
        <source>T1out.ss, С </source>
        <translation>T1out.ss, °C </translation>
    </message>
    <message>
        <source>dTmin.ev, С </source>
        <translation>dTmin.ev, °C </translation>
    </message>
    <message>
        <source>Tц, С </source>
        <translation>Tc, °C </translation>
    </message>
    <message>
        <source>Ts, C </source>
        <translation>Ts, °C </translation>
    </message>
    <message>
        <source>natrium (Na)</source>
        <translation>sodium (Na)</translation>
    </message>
    <message>
        <source>kalium (K)</source>
        <translation>potassium (K)</translation>
    </message>
    <message>
        <source>plumbum (Pb)</source>
        <translation>lead (Pb)</translation>
    </message>
    <message>
        <source>СО2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>44,5% Pb + 55,5% Bi</source>
        <translation>Pb–Bi (44.5% Pb)</translation>
    </message>
    <message>
        <source>44% Na + 56% K</source>
        <translation>Na–K (44% Na)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Моделирующая программа  "Orvanta"</source>
        <translation>Simulation program  "Orvanta"</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Результаты расчета</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Включение ПП </source>
        <translation>Reheater placement </translation>
    </message>
    <message>
        <source>Включение ПЕ в ПГ с ЕЦ</source>
        <translation>Superheater, natural circ.</translation>
    </message>
    <message>
        <source>Тип испарителя</source>
        <translation>Evaporator type</translation>
    </message>
    <message>
        <source>ЕЦ</source>
        <translation>natural circulation</translation>
    </message>
    <message>
        <source>прямоточный</source>
        <translation>once-through</translation>
    </message>
</context>
<context>
    <name>Tip</name>
    <message>
        <source>below Ts at Pп</source>
        <translation>below Ts at Pst</translation>
    </message>
    <message>
        <source>above Ts at Pп, up to 800 °C (IAPWS-IF97)</source>
        <translation>above Ts at Pst, up to 800 °C (IAPWS-IF97)</translation>
    </message>
    <message>
        <source>not below Ts at Pпп, up to 800 °C (IAPWS-IF97)</source>
        <translation>not below Ts at Pss, up to 800 °C (IAPWS-IF97)</translation>
    </message>
    <message>
        <source>0 … 1 wet steam; above 1 superheated at Tпп.вх</source>
        <translation>0 … 1 wet steam; above 1 superheated at Tss.in</translation>
    </message>
</context>
<context>
    <name>Scheme</name>
    <message>
        <source>Включение ПП</source>
        <translation>Reheater placement</translation>
    </message>
    <message>
        <source>Включение ПЕ в ПГ с ЕЦ</source>
        <translation>Superheater, natural circulation</translation>
    </message>
    <message>
        <source>прямоточный ПГ</source>
        <translation>once-through SG</translation>
    </message>
    <message>
        <source>ПГ с ЕЦ</source>
        <translation>natural-circulation SG</translation>
    </message>
    <message>
        <source>И -&gt; Э</source>
        <translation>Ev -&gt; E</translation>
    </message>
    <message>
        <source>ПП</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>промперегреватель</source>
        <translation>reheater</translation>
    </message>
    <message>
        <source>ПЕ</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>пароперегреватель</source>
        <translation>superheater</translation>
    </message>
    <message>
        <source>И</source>
        <translation>Ev</translation>
    </message>
    <message>
        <source>испаритель</source>
        <translation>evaporator</translation>
    </message>
    <message>
        <source>Э</source>
        <translation>E</translation>
    </message>
    <message>
        <source>экономайзер</source>
        <translation>economizer</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Tпп.вх</source>
        <translation>Tss.in</translation>
    </message>
    <message>
        <source>Tпп.вых</source>
        <translation>Tss.out</translation>
    </message>
    <message>
        <source>Tпв</source>
        <translation>Tfw</translation>
    </message>
    <message>
        <source>пит. вода</source>
        <translation>feedwater</translation>
    </message>
    <message>
        <source>Tп</source>
        <translation>Tst</translation>
    </message>
    <message>
        <source>острый пар</source>
        <translation>live steam</translation>
    </message>
    <message>
        <source>насыщ. пар</source>
        <translation>sat. steam</translation>
    </message>
    <message>
        <source>в ПЕ</source>
        <translation>to PS</translation>
    </message>
    <message>
        <source>из И</source>
        <translation>from Ev</translation>
    </message>
    <message>
        <source>теплоноситель</source>
        <translation>coolant</translation>
    </message>
    <message>
        <source>вода, пар</source>
        <translation>water, steam</translation>
    </message>
    <message>
        <source>пар промперегрева</source>
        <translation>reheated steam</translation>
    </message>
    <message>
        <source>барабан</source>
        <translation>drum</translation>
    </message>
    <message>
        <source>(ПП  II  ПЕ) -&gt; И -&gt; Э</source>
        <translation>(SS  II  PS) -&gt; Ev -&gt; E</translation>
    </message>
    <message>
        <source>ПЕ -&gt; (ПП  II  И) -&gt; Э</source>
        <translation>PS -&gt; (SS  II  Ev) -&gt; E</translation>
    </message>
    <message>
        <source>ПЕ -&gt; И -&gt; (ПП  II  Э)</source>
        <translation>PS -&gt; Ev -&gt; (SS  II  E)</translation>
    </message>
    <message>
        <source>ПЕ -&gt; (ПП  II  Э+И)</source>
        <translation>PS -&gt; (SS  II  E+Ev)</translation>
    </message>
    <message>
        <source>ПП -&gt; ПЕ -&gt; И -&gt; Э</source>
        <translation>SS -&gt; PS -&gt; Ev -&gt; E</translation>
    </message>
    <message>
        <source>ПЕ -&gt; ПП -&gt; И -&gt; Э</source>
        <translation>PS -&gt; SS -&gt; Ev -&gt; E</translation>
    </message>
    <message>
        <source>ПЕ -&gt; И -&gt; Э</source>
        <translation>PS -&gt; Ev -&gt; E</translation>
    </message>
    <message>
        <source>ПЕ II ( И + Э)</source>
        <translation>PS II ( Ev + E)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>ЗАДАННЫЕ P И T ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:</source>
        <translation>The given P and T are outside the permitted values:</translation>
    </message>
    <message>
        <source>ЗАДАННЫЕ P И H ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:</source>
        <translation>The given P and H are outside the permitted values:</translation>
    </message>
    <message>
        <source>Вы попали на линию насыщения (</source>
        <translation>The state is on the saturation line (</translation>
    </message>
    <message>
        <source>ВЫ ПОПАЛИ НА ЛИНИЮ НАСЫЩЕНИЯ (</source>
        <translation>The state is on the saturation line (</translation>
    </message>
    <message>
        <source>При данном давлении нет состояния насыщения (</source>
        <translation>There is no saturation state at this pressure (</translation>
    </message>
    <message>
        <source>УТОЧНИТЕ ФУНКЦИЮ ДЛЯ ВАШИХ ПАРАМЕТРОВ (</source>
        <translation>Use another function for these parameters (</translation>
    </message>
    <message>
        <source>НЕСХОДЯЩИЙСЯ ПРОЦЕСС В (</source>
        <translation>The iteration does not converge in (</translation>
    </message>
    <message>
        <source>halt  в vkr2</source>
        <translation>Halt in vkr2</translation>
    </message>
    <message>
        <source>Функция T_PH3 не сходится</source>
        <translation>The function T_PH3 does not converge</translation>
    </message>
    <message>
        <source> Авост в CWNA. Аргумент вне диапазона допустимых значений ,t=</source>
        <translation>Stop in CWNA: the temperature is outside the permitted range, t = </translation>
    </message>
    <message>
        <source> Авост в SWKL. Аргумент вне диапазона допус-тимых (100-800 гр.Ц.) значений ,t=</source>
        <translation>Stop in SWKL: the temperature is outside the permitted range (100–800 °C), t = </translation>
    </message>
    <message>
        <source> Авост в SWCO2. Аргумент вне диапазона допус-тимых (0-1000 гр.Ц.) значений ,t=</source>
        <translation>Stop in SWCO2: the temperature is outside the permitted range (0–1000 °C), t = </translation>
    </message>
    <message>
        <source> Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t=</source>
        <translation>Stop in CWPB: the temperature is outside the permitted range (300–800 °C), t = </translation>
    </message>
    <message>
        <source> Процедура T_NAP для расчета среднего темп.напора.
 Некорректное задание температур теплоносителей.  </source>
        <translation>T_NAP, the mean temperature head: the temperatures of the two media are not consistent.</translation>
    </message>
    <message>
        <source>Останов в пр.NAPOR. Неверно xPPb,pPP,tPPb,tPPe</source>
        <translation>Stop in NAPOR: xPPb, pPP, tPPb or tPPe is wrong</translation>
    </message>
    <message>
        <source> НЕВЕРНО ЗАДАНЫ xPPb или tPPb</source>
        <translation>xPPb or tPPb is wrong</translation>
    </message>
    <message>
        <source> НЕВЕРНО ЗАДАНА tPPe</source>
        <translation>tPPe is wrong</translation>
    </message>
</context>
</TS>
