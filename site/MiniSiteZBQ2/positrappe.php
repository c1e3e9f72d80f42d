<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Placer la trappe</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<h1>Placez la trappe</h1>
<div class="adjust">
<div><span class="label">Déplacer</span><div class="pad"><a class="button up" href="app:trappe_up" title="Monter">↑</a><a class="button left" href="app:trappe_left" title="À gauche">←</a><a class="button right" href="app:trappe_right" title="À droite">→</a><a class="button down" href="app:trappe_down" title="Descendre">↓</a></div></div>
<div class="sizes-block" style="flex:1"><span class="label">Taille</span><div class="sizes"><a class="button" href="app:trappe_plus">+ Agrandir</a><a class="button" href="app:trappe_moins">− Réduire</a><a class="button" href="app:trappe_reverse">⇆ Miroir</a></div></div>
</div>
<p class="hint">Le miroir retourne l’élément et le place près de la roue droite. Astuce : vous pouvez aussi le faire glisser à la souris sur la photo.</p>

<div class="footer-links"><a class="link" href="simutrappe.php">Autre trappe</a><a class="link" href="index_ok.php">← Retour au menu</a></div>
</body>
</html>
